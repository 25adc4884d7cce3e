/*
 * Builds lists of evenly spaced offsets that begin and end at zero, then answers time queries by
 * easing between neighbouring points. The three builders share the same layout, one point more
 * than there are segments, and fill just the inner points. Random numbers are drawn while
 * building, so evaluating a finished path is repeatable.
 */
#include "engine/tween/ShakePath.h"

#include "engine/math/Math.h"
#include "engine/math/Random.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// A vibrato of 10 over 0.4 s gives 4 segments: five points, three of them inner. The minimum of 2
// guarantees one inner point even for a zero duration, which Punch relies on when it writes point
// 1.
int SegmentCount(int vibrato, float duration) {
    const float n = std::round(static_cast<float>(std::max(vibrato, 1)) * std::max(duration, 0.0f));
    return std::max(2, static_cast<int>(n));
}

// With 4 segments the inner points keep 0.75, 0.5 and 0.25 of their strength.
float Decay(bool fadeOut, int i, int segments) {
    return fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(segments) : 1.0f;
}
} // namespace

ShakePath ShakePath::Shake(const ShakeSettings& s, Random& rng) {
    ShakePath path;
    path._duration = std::max(s.duration, 0.0f);
    const int n = SegmentCount(s.vibrato, s.duration);
    const float randomness = Math::Clamp(s.randomness, 0.0f, 180.0f);
    path._points.assign(static_cast<size_t>(n) + 1, glm::vec3(0.0f));
    glm::vec3 dir = rng.OnUnitSphere();
    for (int i = 1; i < n; ++i) {
        if (i > 1) {
            // Swing back roughly opposite the last kick, strayed by up to `randomness`.
            const glm::vec3 back = -dir;
            glm::vec3 axis = Math::Normalize(glm::cross(back, rng.OnUnitSphere()));
            // The cross product vanishes when the random vector is parallel to back, so Up is
            // tried next, and Right serves when back is itself vertical.
            if (axis == glm::vec3(0.0f)) axis = Math::Normalize(glm::cross(back, Axis::Up));
            if (axis == glm::vec3(0.0f)) axis = Axis::Right;
            dir = Math::Normalize(Math::AngleAxis(rng.Range(0.0f, randomness), axis) * back);
        }
        // The product is per component, so the default strength with z = 0 flattens the shake into
        // the xy plane.
        path._points[static_cast<size_t>(i)] = dir * s.strength * Decay(s.fadeOut, i, n);
    }
    return path;
}

ShakePath ShakePath::Shake1D(float strength, float duration, int vibrato, float randomness, bool fadeOut,
                             Random& rng) {
    ShakePath path;
    path._duration = std::max(duration, 0.0f);
    const int n = SegmentCount(vibrato, duration);
    // A randomness of 90 gives 0.5, so each swing has 50 to 100% of its decayed strength; 0 makes
    // every swing full.
    const float minScale = 1.0f - Math::Clamp(randomness, 0.0f, 180.0f) / 180.0f;
    path._points.assign(static_cast<size_t>(n) + 1, glm::vec3(0.0f));
    float sign = rng.Chance(0.5f) ? 1.0f : -1.0f;
    for (int i = 1; i < n; ++i) {
        path._points[static_cast<size_t>(i)].x = sign * strength * Decay(fadeOut, i, n) * rng.Range(minScale, 1.0f);
        sign = -sign;
    }
    return path;
}

ShakePath ShakePath::Punch(const PunchSettings& s) {
    ShakePath path;
    path._duration = std::max(s.duration, 0.0f);
    const int n = SegmentCount(s.vibrato, s.duration);
    const float elasticity = Math::Clamp01(s.elasticity);
    path._points.assign(static_cast<size_t>(n) + 1, glm::vec3(0.0f));
    path._points[1] = s.punch;
    for (int i = 2; i < n; ++i) {
        const float previousAmp = 1.0f - static_cast<float>(i - 2) / static_cast<float>(n - 1);
        const float amp = 1.0f - static_cast<float>(i - 1) / static_cast<float>(n - 1);
        // Dividing by the previous amplitude undoes the last fade before applying the next. With n
        // = 4 and elasticity 1 the inner points are punch, -2/3 punch and 1/3 punch. The divisor
        // cannot reach zero, as i - 2 stays below n - 1.
        path._points[static_cast<size_t>(i)] = path._points[static_cast<size_t>(i) - 1] * (-elasticity) * (amp / previousAmp);
    }
    return path;
}

glm::vec3 ShakePath::Evaluate(float time) const {
    // The negated comparisons also send NaN to zero, and a default-constructed path has no points
    // to read.
    if (_points.size() < 2 || !(time > 0.0f) || !(_duration > 0.0f)) return glm::vec3(0.0f);
    if (time >= _duration) return _points.back();
    const float segments = static_cast<float>(_points.size() - 1);
    // With 4 segments over 0.4 s, time 0.15 gives u = 1.5, halfway between points 1 and 2.
    const float u = time / _duration * segments;
    // Rounding can lift u to the segment count, so the index is capped to keep i + 1 inside the
    // list.
    const size_t i = std::min(static_cast<size_t>(u), _points.size() - 2);
    float f = u - static_cast<float>(i);
    f = f * f * (3.0f - 2.0f * f);  // ease between turning points
    return Math::LerpUnclamped(_points[i], _points[i + 1], f);
}

} // namespace engine
