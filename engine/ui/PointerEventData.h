#pragma once
// What a pointer handler is told: where the pointer is, where it went down,
// and which objects it is over, pressed and dragging. Pointer 0 is the
// mouse (it hovers); other ids are fingers (they leave on release).
#include "engine/ui/RaycastResult.h"

#include <glm/glm.hpp>

namespace engine {

class SceneObject;

struct PointerEventData {
    int pointerId = 0;
    /// Drawable pixels, origin bottom-left.
    glm::vec2 position{0};
    /// Movement since the last event of this pointer.
    glm::vec2 delta{0};
    glm::vec2 pressPosition{0};
    /// The topmost object under the pointer (its raycast).
    SceneObject* pointerEnter = nullptr;
    /// The object that took the press (a down or click handler), if any.
    SceneObject* pointerPress = nullptr;
    /// The object being dragged, if any.
    SceneObject* pointerDrag = nullptr;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    bool dragging = false;
    /// Still a click when released over the pressed object (a drag cancels it).
    bool eligibleForClick = false;
    /// Set by a handler that wants no other to act.
    bool used = false;
    void Use() { used = true; }
};

} // namespace engine
