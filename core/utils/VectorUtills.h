#pragma once
// Copies of vectors with one component replaced, per-axis comparisons, and
// the same edits on a transform's local position and rotation.
#include "core/utils/VectorAxis.h"

#include "engine/math/MathTypes.h"

namespace engine {
class Transform;
}

class VectorUtills {
public:
    static glm::vec2 SetX(glm::vec2 v, float x) { v.x = x; return v; }
    static glm::vec2 SetY(glm::vec2 v, float y) { v.y = y; return v; }
    static glm::vec3 SetX(glm::vec3 v, float x) { v.x = x; return v; }
    static glm::vec3 SetY(glm::vec3 v, float y) { v.y = y; return v; }
    static glm::vec3 SetZ(glm::vec3 v, float z) { v.z = z; return v; }

    /// Replace one component of the local position.
    static void SetXPosition(engine::Transform* transform, float value);
    static void SetYPosition(engine::Transform* transform, float value);
    static void SetZPosition(engine::Transform* transform, float value);
    /// Replace one local Euler angle (degrees).
    static void SetXRotation(engine::Transform* transform, float degrees);
    static void SetYRotation(engine::Transform* transform, float degrees);
    static void SetZRotation(engine::Transform* transform, float degrees);

    /// (x, y, 0).
    static glm::vec3 ToVector3(const glm::vec2& v) { return {v.x, v.y, 0.0f}; }
    /// (1/x, 1/y, 1/z); a zero component stays 0 instead of becoming infinite
    /// (undoing a zero scale is no scale).
    static glm::vec3 Invert(const glm::vec3& v);

    /// Keeps the components whose axis is in `axis`, zeroes the others.
    static glm::vec3 CorrectAxis(const glm::vec3& v, VectorAxis axis);

    /// True when |difference| < accuracy on every axis of the set (so a
    /// difference of exactly `accuracy` counts as unequal).
    static bool IsEquals(const glm::vec3& a, const glm::vec3& b, VectorAxis axis, float accuracy);
    static bool IsEquals(const glm::vec3& a, const glm::vec3& b, float accuracy) {
        return IsEquals(a, b, VectorAxis::X | VectorAxis::Y | VectorAxis::Z, accuracy);
    }
};
