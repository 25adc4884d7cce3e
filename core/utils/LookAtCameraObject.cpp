/*
 * Settles on a target once in Start, then turns the object towards it on every Update.
 */
#include "core/utils/LookAtCameraObject.h"

#include "core/bootstrap/GameContainer.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <glm/gtc/quaternion.hpp>

ENGINE_REGISTER(LookAtCameraObject)

void LookAtCameraObject::Start() {
    if (lookTarget) return;
    // The container's camera is preferred; the engine's main camera serves when there is no
    // container or it has none.
    engine::Camera* camera = GameContainer::HasInstance() ? GameContainer::Instance()->MainCamera() : nullptr;
    if (!camera) camera = engine::Camera::Main();
    if (camera) lookTarget = camera->GetTransform();
}

void LookAtCameraObject::Update() {
    if (!lookTarget || lookTarget->IsDestroyed()) return;
    engine::Transform* self = GetTransform();
    const glm::vec3 direction = lookTarget->GetPosition() - self->GetPosition();
    // This is a squared length, so the limit is a distance of 1e-6.
    if (glm::dot(direction, direction) < 1e-12f) return; // on the target: any way is as good
    self->LookAt(lookTarget->GetPosition());
}
