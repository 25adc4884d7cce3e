#pragma once
// One finger on the screen, as game code reads it for the current frame.
#include <glm/glm.hpp>

namespace engine {

enum class TouchPhase {
    Began,      ///< The finger went down this frame.
    Moved,      ///< It moved this frame.
    Stationary, ///< It is down and did not move this frame.
    Ended,      ///< It was lifted this frame (the touch is gone next frame).
    Canceled,   ///< The platform took it away (focus loss, gesture); gone next frame.
};

struct Touch {
    /// Stable for the life of the touch. The mouse's left button is finger 0;
    /// real touches get the smallest free id from 1.
    int fingerId = 0;
    /// Pixels of the drawable, origin bottom-left (as Input::MousePosition).
    glm::vec2 position{0};
    /// Movement since the previous frame, pixels.
    glm::vec2 deltaPosition{0};
    /// Where the finger went down.
    glm::vec2 startPosition{0};
    TouchPhase phase = TouchPhase::Began;
    /// True for the touch that the mouse's left button makes.
    bool fromMouse = false;
    /// Set once the UI took this touch (Input::SetPointerConsumedByUi); stays
    /// set until the touch ends, so a drag that began on a button never
    /// reaches game code.
    bool consumedByUi = false;
};

} // namespace engine
