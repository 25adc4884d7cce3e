#pragma once
// Rotation helpers in engine::Math (include Math.h for everything).
// Euler angles are degrees, applied Z first, then X, then Y:
//   Euler(e) == AngleAxis(e.y, Y) * AngleAxis(e.x, X) * AngleAxis(e.z, Z)
// so Euler({0, 90, 0}) turns +Z to +X and Euler({90, 0, 0}) turns +Z to -Y.
#include "engine/math/MathTypes.h"

namespace engine::Math {

/// Rotation from Euler angles in degrees (x pitch, y yaw, z roll).
glm::quat Euler(const glm::vec3& degrees);
inline glm::quat Euler(float x, float y, float z) { return Euler(glm::vec3(x, y, z)); }

/// Euler angles in degrees, each in [0, 360), such that Euler(ToEuler(q))
/// is the same rotation as q. Pitch (x) comes out in [0, 90] or [270, 360);
/// at +-90 pitch the roll is folded into the yaw and reported as 0.
glm::vec3 ToEuler(const glm::quat& q);

/// Right-handed rotation of `degrees` about axis (need not be unit);
/// identity for a tiny axis.
glm::quat AngleAxis(float degrees, const glm::vec3& axis);

/// Rotation that turns local +Z to `forward` and keeps local +Y as close to
/// `up` as possible. Identity for a tiny forward; when forward is parallel to
/// up, the shortest turn from +Z to forward is used instead.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = glm::vec3(0.0f, 1.0f, 0.0f));

/// Shortest rotation turning direction `from` to direction `to` (need not be
/// unit). Opposite directions turn 180 degrees about the axis closest to Y.
glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to);

/// Normalised linear interpolation, t clamped to [0, 1], along the shorter
/// path. Cheaper than Slerp; speed is not constant over large angles.
glm::quat NLerp(const glm::quat& a, const glm::quat& b, float t);
/// Spherical interpolation along the shorter path, t clamped to [0, 1].
glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t);
/// As Slerp without clamping (t outside [0, 1] overshoots, for eases like OutBack).
glm::quat SlerpUnclamped(const glm::quat& a, const glm::quat& b, float t);

/// Turns from toward to by at most maxDegrees, never overshooting.
glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees);

/// Angle in degrees [0, 180] of the rotation taking a to b.
float Angle(const glm::quat& a, const glm::quat& b);

/// The opposite rotation (conjugate over squared norm).
glm::quat Inverse(const glm::quat& q);

} // namespace engine::Math
