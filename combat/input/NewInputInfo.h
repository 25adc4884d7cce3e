#pragma once
// One drag report of the touch reader, in screen pixels (origin bottom-left, y up).
#include <glm/glm.hpp>

struct NewInputInfo {
    /// Pointer position now, pixels.
    glm::vec2 MousePosition{0};
    /// Unit direction from the smoothed previous position to the current one (zero when equal).
    glm::vec2 FrameDelta{0};
    /// Unit direction from the touch-down point to the current position (zero when equal).
    glm::vec2 Direction{0};
    /// Pixels from the touch-down point to the current position.
    float Magnitude = 0;
};
