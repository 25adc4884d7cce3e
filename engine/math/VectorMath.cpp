/*
 * Implements the vector helpers for interpolation, clamping, movement, projection and angles.
 * Small templates hold the arithmetic once for the different vector sizes, and the public
 * overloads forward to them, with Lerp clamping t on the way. Lengths below kTinyLength count as
 * having no direction, so normalizing, projecting and measuring angles give zero there instead of
 * dividing by almost nothing.
 */
#include "engine/math/Math.h"

#include <algorithm>
#include <cmath>

namespace engine::Math {

namespace {
template <int N>
glm::vec<N, float> LerpComponents(const glm::vec<N, float>& a, const glm::vec<N, float>& b, float t) {
    glm::vec<N, float> r;
    // std::lerp returns exactly b at t = 1, which a + (b - a) * t can miss by rounding.
    for (int i = 0; i < N; ++i) r[i] = std::lerp(a[i], b[i], t);
    return r;
}

template <int N>
glm::vec<N, float> NormalizeOrZero(const glm::vec<N, float>& v) {
    const float len = glm::length(v);
    // Written as a negation so that a NaN length also ends in the zero vector.
    if (!(len >= kTinyLength)) return glm::vec<N, float>(0.0f);
    return v / len;
}

template <int N>
glm::vec<N, float> ClampLength(const glm::vec<N, float>& v, float maxLength) {
    const float len2 = glm::dot(v, v);
    // Comparing squares spares the square root for vectors that are short enough. An infinite
    // maxLength also leaves here, before the scaling below.
    if (len2 <= maxLength * maxLength) return v;
    if (maxLength <= 0.0f) return glm::vec<N, float>(0.0f);
    return v * (maxLength / std::sqrt(len2));
}

template <int N>
glm::vec<N, float> MoveToward(const glm::vec<N, float>& current, const glm::vec<N, float>& target,
                              float maxDistance) {
    const glm::vec<N, float> delta = target - current;
    const float dist = glm::length(delta);
    // The second test matters for a negative maxDistance, where the first one fails at zero
    // distance and the division below would be by zero.
    if (dist <= maxDistance || dist == 0.0f) return target;
    return current + delta * (maxDistance / dist);
}
} // namespace

glm::vec2 Lerp(const glm::vec2& a, const glm::vec2& b, float t) { return LerpComponents(a, b, Clamp01(t)); }
glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t) { return LerpComponents(a, b, Clamp01(t)); }
glm::vec4 Lerp(const glm::vec4& a, const glm::vec4& b, float t) { return LerpComponents(a, b, Clamp01(t)); }
glm::vec2 LerpUnclamped(const glm::vec2& a, const glm::vec2& b, float t) { return LerpComponents(a, b, t); }
glm::vec3 LerpUnclamped(const glm::vec3& a, const glm::vec3& b, float t) { return LerpComponents(a, b, t); }
glm::vec4 LerpUnclamped(const glm::vec4& a, const glm::vec4& b, float t) { return LerpComponents(a, b, t); }

glm::vec2 Normalize(const glm::vec2& v) { return NormalizeOrZero(v); }
glm::vec3 Normalize(const glm::vec3& v) { return NormalizeOrZero(v); }

glm::vec2 ClampMagnitude(const glm::vec2& v, float maxLength) { return ClampLength(v, maxLength); }
glm::vec3 ClampMagnitude(const glm::vec3& v, float maxLength) { return ClampLength(v, maxLength); }

glm::vec2 MoveTowards(const glm::vec2& c, const glm::vec2& t, float d) { return MoveToward(c, t, d); }
glm::vec3 MoveTowards(const glm::vec3& c, const glm::vec3& t, float d) { return MoveToward(c, t, d); }

// Advances a critically damped spring by one step. The caller keeps velocity between calls, since
// it carries the motion from one step to the next.
glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& targetIn, glm::vec3& velocity,
                     float smoothTime, float deltaTime, float maxSpeed) {
    // A step of no time leaves velocity untouched too, so the motion resumes where it stopped.
    if (deltaTime <= 0.0f) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) without calling exp. With smoothTime 0.5 and deltaTime 0.25, omega is
    // 4, x is 1 and decay is 1 / 2.715, about 0.368.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    // Limiting the offset limits the speed: the spring then aims at a nearer point on the way to
    // the real target.
    const glm::vec3 change = ClampMagnitude(current - targetIn, maxSpeed * smoothTime);
    const glm::vec3 target = current - change;
    const glm::vec3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    glm::vec3 output = target + (change + temp) * decay;
    // Passed the real target: stop on it rather than swing back.
    if (glm::dot(targetIn - current, output - targetIn) > 0.0f) {
        output = targetIn;
        velocity = glm::vec3(0.0f);
    }
    return output;
}

glm::vec3 Project(const glm::vec3& v, const glm::vec3& onNormal) {
    const float len2 = glm::dot(onNormal, onNormal);
    if (len2 < kTinyLength * kTinyLength) return glm::vec3(0.0f);
    return onNormal * (glm::dot(v, onNormal) / len2);
}

glm::vec3 ProjectOnPlane(const glm::vec3& v, const glm::vec3& planeNormal) {
    return v - Project(v, planeNormal);
}

float Angle(const glm::vec3& from, const glm::vec3& to) {
    if (glm::length(from) < kTinyLength || glm::length(to) < kTinyLength) return 0.0f;
    // atan2 keeps precision near 0 and 180 degrees, where acos(dot) does not.
    return std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)) * Rad2Deg;
}

float SignedAngle(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis) {
    const float angle = Angle(from, to);
    // Parallel and opposite directions have a zero cross product, so they keep the positive sign
    // and give 0 or 180.
    return glm::dot(axis, glm::cross(from, to)) < 0.0f ? -angle : angle;
}

float Angle(const glm::vec2& from, const glm::vec2& to) {
    return std::fabs(SignedAngle(from, to));
}

float SignedAngle(const glm::vec2& from, const glm::vec2& to) {
    if (glm::length(from) < kTinyLength || glm::length(to) < kTinyLength) return 0.0f;
    const float cross = from.x * to.y - from.y * to.x;
    // From (1, 0) to (0, 1) the cross is 1 and the dot 0, which gives +90.
    return std::atan2(cross, glm::dot(from, to)) * Rad2Deg;
}

} // namespace engine::Math
