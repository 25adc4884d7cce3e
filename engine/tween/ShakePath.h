#pragma once
// A precomputed wobble: offsets at evenly spaced times from zero, through
// random (shake) or alternating (punch) points, back to exactly zero at the
// end. Add the offset to a rest position; the path does not know it.
#include "engine/math/MathTypes.h"
#include "engine/tween/ShakeSettings.h"

#include <vector>

namespace engine {

class Random;

class ShakePath {
public:
    ShakePath() = default;

    /// A 3D shake; directions are drawn from rng (pass a cosmetic generator
    /// to leave the gameplay sequence alone).
    static ShakePath Shake(const ShakeSettings& settings, Random& rng);
    /// A shake along one axis (the offset is in x): strength in units.
    static ShakePath Shake1D(float strength, float duration, int vibrato, float randomness, bool fadeOut,
                             Random& rng);
    /// A punch along settings.punch that springs back to rest.
    static ShakePath Punch(const PunchSettings& settings);

    /// Offset at time seconds; zero before 0 and from Duration() on.
    glm::vec3 Evaluate(float time) const;
    float Duration() const { return _duration; }
    /// The turning points, first and last are zero.
    const std::vector<glm::vec3>& Points() const { return _points; }

private:
    std::vector<glm::vec3> _points;
    float _duration = 0.0f;
};

} // namespace engine
