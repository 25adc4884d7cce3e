/*
 * Edits one component of a transform's local position or Euler angles, and does per-axis
 * arithmetic on plain vectors. The six setters share two helpers that read the whole vector,
 * replace one entry and write it back, with axis 0, 1, 2 meaning x, y, z.
 */
#include "core/utils/VectorUtills.h"

#include "engine/core/Component.h" // first: it pulls in SceneObject and Transform in a working order
#include "engine/core/Transform.h"

#include <cmath>

namespace {
void EditLocalPosition(engine::Transform* t, int axis, float value) {
    // A dead or missing transform is left alone, so callers need no check of their own.
    if (!engine::Object::IsAlive(t)) return;
    glm::vec3 p = t->GetLocalPosition();
    p[axis] = value;
    t->SetLocalPosition(p);
}
void EditLocalEuler(engine::Transform* t, int axis, float value) {
    if (!engine::Object::IsAlive(t)) return;
    glm::vec3 e = t->GetLocalEulerAngles();
    e[axis] = value;
    t->SetLocalEulerAngles(e);
}
} // namespace

void VectorUtills::SetXPosition(engine::Transform* t, float v) { EditLocalPosition(t, 0, v); }
void VectorUtills::SetYPosition(engine::Transform* t, float v) { EditLocalPosition(t, 1, v); }
void VectorUtills::SetZPosition(engine::Transform* t, float v) { EditLocalPosition(t, 2, v); }
void VectorUtills::SetXRotation(engine::Transform* t, float v) { EditLocalEuler(t, 0, v); }
void VectorUtills::SetYRotation(engine::Transform* t, float v) { EditLocalEuler(t, 1, v); }
void VectorUtills::SetZRotation(engine::Transform* t, float v) { EditLocalEuler(t, 2, v); }

glm::vec3 VectorUtills::Invert(const glm::vec3& v) {
    glm::vec3 r(0.0f);
    // (2, 0, 4) becomes (0.5, 0, 0.25).
    for (int i = 0; i < 3; ++i) r[i] = v[i] == 0.0f ? 0.0f : 1.0f / v[i];
    return r;
}

glm::vec3 VectorUtills::CorrectAxis(const glm::vec3& v, VectorAxis axis) {
    return {HasAxis(axis, VectorAxis::X) ? v.x : 0.0f, HasAxis(axis, VectorAxis::Y) ? v.y : 0.0f,
            HasAxis(axis, VectorAxis::Z) ? v.z : 0.0f};
}

// Axes outside the set are not compared, so an empty set gives true. The negated test also makes a
// NaN difference unequal, and an accuracy of 0 makes even identical vectors unequal.
bool VectorUtills::IsEquals(const glm::vec3& a, const glm::vec3& b, VectorAxis axis, float accuracy) {
    const VectorAxis axes[3] = {VectorAxis::X, VectorAxis::Y, VectorAxis::Z};
    for (int i = 0; i < 3; ++i)
        if (HasAxis(axis, axes[i]) && !(std::fabs(a[i] - b[i]) < accuracy)) return false;
    return true;
}
