#pragma once
// Where a world marker goes on the screen: the target's screen point, moved
// to the screen's side when the target is behind the camera, and clamped
// inside the border when the marker may stay on screen for off-screen
// targets. Pixels of the drawable, origin bottom-left, z = depth in front of
// the game camera.
#include <glm/glm.hpp>

struct WorldObjectMarkerPlacement {
    /// The target's screen point (behind the camera: the left or right edge at mid height, depth 0).
    glm::vec3 ScreenPoint{0};
    /// Where the marker sits: ScreenPoint, clamped inside the border when off screen.
    glm::vec3 MarkerPoint{0};
    bool IsOffscreen = false;
    /// Degrees 0..360 (counter-clockwise from +x) from the marker towards the target; 0 on screen.
    float ArrowAngle = 0;

    /// `screenPoint` as the game camera gives it; `border` in pixels.
    static WorldObjectMarkerPlacement Compute(glm::vec3 screenPoint, glm::vec2 screenSize, float border, bool canBeOffscreen);
    /// atan2 of the direction in degrees, turned into 0..360.
    static float ArrowAngleOf(glm::vec2 direction);
};
