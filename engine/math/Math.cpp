/*
 * Scalar helpers for interpolation, smoothing and wrapping. The angle functions rest on Repeat,
 * which brings a difference into one turn before the short way is chosen. Nothing is stored here:
 * SmoothDamp's velocity belongs to the caller and must be passed back on the next call.
 */
#include "engine/math/Math.h"

#include <algorithm>

namespace engine::Math {

float InverseLerp(float a, float b, float value) {
    if (a == b) return 0.0f;
    // b may lie below a: with a = 10, b = 0 and value 2.5 this is -7.5 / -10 = 0.75.
    return Clamp01((value - a) / (b - a));
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                 float deltaTime, float maxSpeed) {
    if (deltaTime <= 0.0f) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    // Spring of angular frequency omega, integrated with a rational
    // approximation of exp(-x) that stays stable at large steps.
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    // Moves the target so that the gap equals the capped change; the original is kept for the
    // overshoot test.
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the real target.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        velocity = 0.0f;
    }
    return output;
}

bool Approximately(float a, float b) {
    const float scale = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(a - b) <= std::max(1e-6f * scale, 1e-6f);
}

float Repeat(float t, float length) {
    if (!(length > 0.0f)) return 0.0f;
    // floor rounds down below zero too: -30 with length 360 becomes -30 + 360 = 330.
    float r = t - std::floor(t / length) * length;
    // Rounding can land exactly on length for tiny negative t.
    if (r >= length || r < 0.0f) r = 0.0f;
    return r;
}

float PingPong(float t, float length) {
    if (!(length > 0.0f)) return 0.0f;
    const float r = Repeat(t, length * 2.0f);
    return length - std::fabs(r - length);
}

float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // From 10 to 350, Repeat gives 340 and this makes it -20.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float LerpAngle(float a, float b, float t) {
    // The result is not wrapped: from 350 to 10, t = 1 returns 370.
    return a + DeltaAngle(a, b) * Clamp01(t);
}

} // namespace engine::Math
