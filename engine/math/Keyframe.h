#pragma once
// One key of an AnimationCurve.

namespace engine {

struct Keyframe {
    /// Position on the curve's time axis (seconds, or 0..1 for ease curves).
    float time = 0.0f;
    float value = 0.0f;
    /// Slope (value per unit time) arriving at / leaving the key. An
    /// infinite tangent makes the segment a step that holds the left value.
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    bool operator==(const Keyframe&) const = default;
};

} // namespace engine
