#pragma once
// Parameters of shakes and punches (see ShakePath, Tween::Shake/Punch).
#include "engine/math/MathTypes.h"

namespace engine {

struct ShakeSettings {
    /// Largest offset per axis, in world units (0.1-0.3 for a camera hit).
    glm::vec3 strength{0.2f, 0.2f, 0.0f};
    /// Seconds (0.2-0.6 typical).
    float duration = 0.4f;
    /// Direction changes per second (10-30).
    int vibrato = 10;
    /// How far, in degrees (0-180), each new direction may stray from the
    /// opposite of the last one; 0 is a clean back-and-forth.
    float randomness = 90.0f;
    /// Offsets shrink to zero over the duration.
    bool fadeOut = true;
};

struct PunchSettings {
    /// First, biggest offset, in world units.
    glm::vec3 punch{0.0f, 0.0f, -0.2f};
    float duration = 0.3f;
    /// Swings per second (10 typical).
    int vibrato = 10;
    /// 0..1: how far each swing back goes past the rest position
    /// relative to the previous swing (0 = springs back without crossing).
    float elasticity = 1.0f;
};

} // namespace engine
