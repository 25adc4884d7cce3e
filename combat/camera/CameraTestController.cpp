/*
 * Passes the chosen mode name or a shake request on to the assigned camera rig; with no rig
 * assigned, both calls do nothing.
 */
#include "combat/camera/CameraTestController.h"

#include "combat/camera/CameraController.h"

ENGINE_REGISTER(CameraTestController)

void CameraTestController::Reflect(engine::Reflector<CameraTestController>& r) {
    r.Field("controller", &CameraTestController::controller).Field("cameraType", &CameraTestController::cameraType);
}

void CameraTestController::Refresh() {
    if (controller) controller->SetNewCameraInfo(cameraType);
}

void CameraTestController::Shake() {
    if (controller) controller->Shake();
}
