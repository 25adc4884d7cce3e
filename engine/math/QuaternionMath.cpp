/*
 * Builds rotations from angles, axes and directions, reads angles back, and interpolates between
 * rotations. Directions are normalized first, and one without length yields the identity. The
 * interpolating functions flip the second quaternion when the dot product is negative: q and -q
 * are the same rotation, and the flip selects the shorter arc.
 */
#include "engine/math/Math.h"

#include <algorithm>
#include <cmath>

namespace engine::Math {

glm::quat Euler(const glm::vec3& degrees) {
    const glm::quat qx = glm::angleAxis(degrees.x * Deg2Rad, Axis::Right);
    const glm::quat qy = glm::angleAxis(degrees.y * Deg2Rad, Axis::Up);
    const glm::quat qz = glm::angleAxis(degrees.z * Deg2Rad, Axis::Forward);
    // Applied right to left: roll about Z, then pitch about X, then yaw about Y. ToEuler's
    // formulas depend on this order.
    return qy * qx * qz;
}

glm::vec3 ToEuler(const glm::quat& q) {
    // With R = Ry * Rx * Rz (glm matrices are m[column][row]):
    //   R[1][2] = -sin x, R[1][0] = cos x sin z, R[1][1] = cos x cos z,
    //   R[0][2] = sin y cos x, R[2][2] = cos y cos x.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    const float r12 = m[2][1], r10 = m[0][1], r11 = m[1][1];
    const float cosX = std::sqrt(r10 * r10 + r11 * r11);
    float x = std::atan2(-r12, cosX);
    float y, z;
    if (cosX > 1e-4f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(r10, r11);
    } else {
        // Looking straight up or down: yaw and roll share one axis.
        z = 0.0f;
        // Only the combined turn can be recovered here, so it all goes to yaw: at x = 90, y = 30
        // and z = 10 come back as y = 20 and z = 0.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    // Wrapping makes negative angles positive, so a pitch of -30 is returned as 330.
    return {Repeat(x * Rad2Deg, 360.0f), Repeat(y * Rad2Deg, 360.0f), Repeat(z * Rad2Deg, 360.0f)};
}

glm::quat AngleAxis(float degrees, const glm::vec3& axis) {
    const glm::vec3 n = Normalize(axis);
    if (n == glm::vec3(0.0f)) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    return glm::angleAxis(degrees * Deg2Rad, n);
}

glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    const glm::vec3 z = Normalize(forward);
    if (z == glm::vec3(0.0f)) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    glm::vec3 x = glm::cross(up, z);
    // A zero cross product means up is parallel to forward, or zero, and gives no right axis.
    if (glm::length(x) < kTinyLength) return FromToRotation(Axis::Forward, z);
    x = glm::normalize(x);
    // Recomputed because up need not be perpendicular to forward; it only fixes the roll.
    const glm::vec3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to) {
    const glm::vec3 a = Normalize(from);
    const glm::vec3 b = Normalize(to);
    if (a == glm::vec3(0.0f) || b == glm::vec3(0.0f)) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const float d = glm::dot(a, b);
    if (d >= 1.0f - 1e-6f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    if (d <= -1.0f + 1e-6f) {
        // Any perpendicular axis works; prefer turning about up so a
        // horizontal about-face stays upright.
        glm::vec3 axis = ProjectOnPlane(Axis::Up, a);
        if (glm::length(axis) < 1e-3f) axis = ProjectOnPlane(Axis::Right, a);
        return glm::angleAxis(Pi, glm::normalize(axis));
    }
    const glm::vec3 c = glm::cross(a, b);
    // Half-angle form without trigonometry: 1 + cos and sin of the angle are in the same ratio as
    // cos and sin of its half. At 90 degrees w and the axis part are both 1, normalized to 0.7071.
    return glm::normalize(glm::quat(1.0f + d, c.x, c.y, c.z));
}

glm::quat NLerp(const glm::quat& a, const glm::quat& bIn, float t) {
    t = Clamp01(t);
    const glm::quat b = glm::dot(a, bIn) < 0.0f ? -bIn : bIn;
    const glm::quat r(std::lerp(a.w, b.w, t), std::lerp(a.x, b.x, t), std::lerp(a.y, b.y, t),
                      std::lerp(a.z, b.z, t));
    return glm::normalize(r);
}

glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t) {
    return SlerpUnclamped(a, b, Clamp01(t));
}

glm::quat SlerpUnclamped(const glm::quat& a, const glm::quat& bIn, float t) {
    if (t == 0.0f) return a;
    const glm::quat b = glm::dot(a, bIn) < 0.0f ? -bIn : bIn;
    if (t == 1.0f) return b;
    // Rounding can push the dot product above 1, where acos returns NaN. The flip above already
    // rules out negative values.
    const float cosTheta = std::min(glm::dot(a, b), 1.0f);
    // Nearly equal rotations are lerped, as sin(theta) below would be a divisor close to zero.
    if (cosTheta > 1.0f - 1e-6f) {
        const glm::quat r(std::lerp(a.w, b.w, t), std::lerp(a.x, b.x, t), std::lerp(a.y, b.y, t),
                          std::lerp(a.z, b.z, t));
        return glm::normalize(r);
    }
    const float theta = std::acos(cosTheta);
    const float s = std::sin(theta);
    const float wa = std::sin((1.0f - t) * theta) / s;
    const float wb = std::sin(t * theta) / s;
    return glm::normalize(glm::quat(wa * a.w + wb * b.w, wa * a.x + wb * b.x, wa * a.y + wb * b.y,
                                    wa * a.z + wb * b.z));
}

glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // With 90 degrees between them and maxDegrees 30, t is 1/3. The cap at 1 prevents overshoot;
    // the zero test above prevents a division by zero.
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

float Angle(const glm::quat& a, const glm::quat& b) {
    const glm::quat r = glm::conjugate(glm::normalize(a)) * glm::normalize(b);
    const float s = glm::length(glm::vec3(r.x, r.y, r.z));
    // atan2 stays accurate for tiny angles, where acos of w would not. The absolute value of w
    // keeps the result within 0 to 180.
    return 2.0f * std::atan2(s, std::fabs(r.w)) * Rad2Deg;
}

glm::quat Inverse(const glm::quat& q) { return glm::inverse(q); }

} // namespace engine::Math
