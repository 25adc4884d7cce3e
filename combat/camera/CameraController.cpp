#include "combat/camera/CameraController.h"

#include "engine/data/Reflect.h"

ENGINE_REGISTER(CameraController)

void CameraController::Reflect(engine::Reflector<CameraController>& r) {
    r.Field("_currentType", &CameraController::_currentType).Field("_target", &CameraController::_target);
}
