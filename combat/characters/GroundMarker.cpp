/*
 * Places a floor mark under its target after the frame's updates, taking x and z from the target
 * and the height from the settings.
 */
#include "combat/characters/GroundMarker.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

ENGINE_REGISTER(GroundMarker)

void GroundMarker::Reflect(engine::Reflector<GroundMarker>& r) {
    r.Field("_target", &GroundMarker::_target)
        .Field("_floorHeight", &GroundMarker::_floorHeight)
        .Field("_lift", &GroundMarker::_lift)
        .Field("_hideBelow", &GroundMarker::_hideBelow)
        .Field("_mark", &GroundMarker::_mark);
}

void GroundMarker::LateUpdate() {
    engine::Transform* mark = _mark;
    // The fallback is looked up each frame and not stored in _mark.
    if (!mark && GetTransform()->GetChildCount() > 0) mark = GetTransform()->GetChild(0);
    if (!_target || !mark) return;
    glm::vec3 at = _target->GetPosition();
    bool show = at.y > _hideBelow;
    if (mark->GetSceneObject()->IsActiveSelf() != show) mark->GetSceneObject()->SetActive(show);
    // The identity world rotation cancels any turn inherited from a parent.
    GetTransform()->SetPositionAndRotation({at.x, _floorHeight + _lift, at.z}, glm::quat(1, 0, 0, 0));
}
