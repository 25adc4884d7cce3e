#pragma once
// Moving a UI object to a world point. A RectTransform rewrites its
// object's local x and y from its anchored position every frame, so a UI
// object is moved through its anchored position, by the offset between
// where it is and where it should be.
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

#include <glm/glm.hpp>

namespace RectPlacement {

inline void SetWorldPosition(engine::Transform& t, const glm::vec3& world) {
    const glm::vec3 local = t.GetParent() ? t.GetParent()->InverseTransformPoint(world) : world;
    engine::RectTransform* rect = t.GetSceneObject()->GetComponent<engine::RectTransform>();
    if (!rect) {
        t.SetLocalPosition(local);
        return;
    }
    const glm::vec3 now = t.GetLocalPosition();
    rect->SetAnchoredPosition(rect->GetAnchoredPosition() + glm::vec2(local.x - now.x, local.y - now.y));
    glm::vec3 p = t.GetLocalPosition();
    p.z = local.z;
    t.SetLocalPosition(p);
}

} // namespace RectPlacement
