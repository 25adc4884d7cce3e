#pragma once
// Scalar helpers used all over gameplay code. Angles are degrees.
// Vector and rotation helpers live in VectorMath.h and QuaternionMath.h,
// in the same engine::Math namespace; including this header brings all three.
#include <cmath>
#include <limits>

namespace engine::Math {

inline constexpr float Pi = 3.14159265358979323846f;
inline constexpr float Deg2Rad = Pi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / Pi;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

constexpr float Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
}
constexpr int Clamp(int value, int min, int max) {
    return value < min ? min : (value > max ? max : value);
}
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

/// a at t=0, b at t=1, exactly at both ends. t is not clamped.
inline float LerpUnclamped(float a, float b, float t) { return std::lerp(a, b, t); }
/// As LerpUnclamped with t clamped to [0, 1].
inline float Lerp(float a, float b, float t) { return std::lerp(a, b, Clamp01(t)); }

/// Where value sits between a and b, clamped to [0, 1]; 0 when a == b.
float InverseLerp(float a, float b, float value);

/// Steps current toward target by at most maxDelta, never overshooting.
/// A negative maxDelta moves away from the target.
float MoveTowards(float current, float target, float maxDelta);

/// Critically damped spring toward target. smoothTime is roughly the time to
/// arrive, in seconds (0.1 snappy, 0.3 a calm camera); velocity is state the
/// caller keeps between frames. maxSpeed caps units per second.
float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                 float deltaTime, float maxSpeed = Infinity);

/// True when a and b are equal to about a millionth (relative for big values).
bool Approximately(float a, float b);

/// t wrapped into [0, length); 0 when length <= 0.
float Repeat(float t, float length);
/// t bounced between 0 and length.
float PingPong(float t, float length);

/// Shortest signed difference target - current in degrees, in (-180, 180].
float DeltaAngle(float current, float target);
/// Lerp for angles in degrees that goes the short way round; t clamped.
float LerpAngle(float a, float b, float t);

/// -1 for negative values, +1 otherwise (zero counts as positive so the
/// result can always be used as a multiplier).
constexpr float Sign(float value) { return value < 0.0f ? -1.0f : 1.0f; }

} // namespace engine::Math

#include "engine/math/VectorMath.h"
#include "engine/math/QuaternionMath.h"
