#pragma once
// Vector helpers in engine::Math (include Math.h for everything).
// Lengths are in world units (metres); angles are degrees.
#include "engine/math/MathTypes.h"

#include <limits>

namespace engine::Math {

/// Component-wise lerp, exact at both ends. t is clamped to [0, 1] by Lerp only.
glm::vec2 Lerp(const glm::vec2& a, const glm::vec2& b, float t);
glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t);
glm::vec4 Lerp(const glm::vec4& a, const glm::vec4& b, float t);
glm::vec2 LerpUnclamped(const glm::vec2& a, const glm::vec2& b, float t);
glm::vec3 LerpUnclamped(const glm::vec3& a, const glm::vec3& b, float t);
glm::vec4 LerpUnclamped(const glm::vec4& a, const glm::vec4& b, float t);

/// Below this length a vector has no usable direction (1e-5 m).
inline constexpr float kTinyLength = 1e-5f;

/// Unit vector along v, or zero when v is shorter than kTinyLength
/// (glm::normalize would return NaNs there).
glm::vec2 Normalize(const glm::vec2& v);
glm::vec3 Normalize(const glm::vec3& v);

/// v shortened to at most maxLength, direction kept.
glm::vec2 ClampMagnitude(const glm::vec2& v, float maxLength);
glm::vec3 ClampMagnitude(const glm::vec3& v, float maxLength);

/// Moves current toward target by at most maxDistance, never overshooting.
glm::vec2 MoveTowards(const glm::vec2& current, const glm::vec2& target, float maxDistance);
glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistance);

/// Spring toward target per axis length (see the float SmoothDamp);
/// maxSpeed caps the speed in units per second.
glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity,
                     float smoothTime, float deltaTime,
                     float maxSpeed = std::numeric_limits<float>::infinity());

/// v projected onto the line along onNormal (need not be unit); zero for a tiny normal.
glm::vec3 Project(const glm::vec3& v, const glm::vec3& onNormal);
/// v with its component along planeNormal removed (need not be unit).
glm::vec3 ProjectOnPlane(const glm::vec3& v, const glm::vec3& planeNormal);

/// Unsigned angle between two directions in degrees, [0, 180]; 0 if either is tiny.
float Angle(const glm::vec3& from, const glm::vec3& to);
/// Angle from `from` to `to` in degrees, [-180, 180], positive when the turn
/// is a right-handed rotation about axis (e.g. Y: from +Z toward +X is positive).
float SignedAngle(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis);
/// 2D versions; counter-clockwise (+X toward +Y) is positive.
float Angle(const glm::vec2& from, const glm::vec2& to);
float SignedAngle(const glm::vec2& from, const glm::vec2& to);

} // namespace engine::Math
