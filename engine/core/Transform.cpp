/*
 * Treats the local pose as the source and derives the world pose from it on demand. World setters
 * convert through the parent's inverse into local values; a change then marks the whole subtree
 * dirty and raises its versions. World getters go through UpdateWorld, which brings dirty
 * ancestors up to date first. Hierarchy edits work on the parent's child list or, for a root, on
 * the runtime's root list, and reparenting also refreshes the active state.
 */
#include "engine/core/Transform.h"

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

glm::quat EulerToQuat(const glm::vec3& degrees) {
    glm::vec3 r = glm::radians(degrees);
    glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    // The rightmost factor acts first, so a vector is turned about Z, then X, then Y. QuatToEuler
    // relies on this order.
    return qy * qx * qz;
}

glm::vec3 QuatToEuler(const glm::quat& qIn) {
    glm::quat q = glm::normalize(qIn);
    // Rotation matrix of q = Ry * Rx * Rz; read the angles off its entries.
    glm::mat3 m = glm::mat3_cast(q);
    // m[col][row]
    float sinX = -m[2][1];
    // Rounding can push the entry slightly past 1, and asin would then return NaN.
    sinX = std::clamp(sinX, -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y, z;
    // Near x = ±90 degrees (beyond about 89.74) cos x nears zero, so the arguments of both atan2
    // calls vanish and y and z can't be told apart.
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: put the whole turn into y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    glm::vec3 e = glm::degrees(glm::vec3(x, y, z));
    for (int i = 0; i < 3; ++i) {
        e[i] = std::fmod(e[i], 360.0f);
        // fmod keeps the sign, so -90 becomes 270 here. The next line folds values just under a
        // full turn to 0: -0.00005 would otherwise read as about 359.99995.
        if (e[i] < 0) e[i] += 360.0f;
        if (e[i] >= 360.0f - 1e-4f) e[i] = 0;
    }
    return e;
}

// Recurses even into children that are already dirty, because each change must raise their version
// too.
void Transform::MarkDirty() {
    _dirty = true;
    ++_version;
    for (Transform* c : _children) c->MarkDirty();
}

void Transform::UpdateWorld() const {
    // A clean transform implies clean ancestors, since MarkDirty reaches all descendants and the
    // parent is updated before the flag is cleared. That is why this early return needs no look
    // upwards.
    if (!_dirty) return;
    if (_parent) {
        _parent->UpdateWorld();
        _worldRotation = _parent->_worldRotation * _localRotation;
        _worldScale = _parent->_worldScale * _localScale;
        // Scale, then rotate, then offset: with an unrotated parent at (1,0,0) and scale 2, local
        // (3,0,0) lands at (7,0,0).
        _worldPosition = _parent->_worldPosition + _parent->_worldRotation * (_parent->_worldScale * _localPosition);
    } else {
        _worldRotation = _localRotation;
        _worldScale = _localScale;
        _worldPosition = _localPosition;
    }
    _dirty = false;
}

void Transform::SetLocalPosition(const glm::vec3& p) { _localPosition = p; hasChanged = true; MarkDirty(); }
void Transform::SetLocalRotation(const glm::quat& q) { _localRotation = glm::normalize(q); hasChanged = true; MarkDirty(); }
void Transform::SetLocalScale(const glm::vec3& s) { _localScale = s; hasChanged = true; MarkDirty(); }
glm::vec3 Transform::GetLocalEulerAngles() const { return QuatToEuler(_localRotation); }
void Transform::SetLocalEulerAngles(const glm::vec3& d) { SetLocalRotation(EulerToQuat(d)); }

glm::vec3 Transform::GetPosition() const { UpdateWorld(); return _worldPosition; }
glm::quat Transform::GetRotation() const { UpdateWorld(); return _worldRotation; }
glm::vec3 Transform::GetLossyScale() const { UpdateWorld(); return _worldScale; }
glm::vec3 Transform::GetEulerAngles() const { return QuatToEuler(GetRotation()); }
void Transform::SetEulerAngles(const glm::vec3& d) { SetRotation(EulerToQuat(d)); }

void Transform::SetPosition(const glm::vec3& p) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(const glm::quat& q) {
    // World rotation is parent * local, so the parent's inverse goes on the left to solve for
    // local.
    SetLocalRotation(_parent ? glm::inverse(_parent->GetRotation()) * q : q);
}

// Writes both local fields directly so the subtree is walked and its version raised once, not
// twice as with two separate setters.
void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    if (_parent) {
        _localPosition = _parent->InverseTransformPoint(p);
        _localRotation = glm::normalize(glm::inverse(_parent->GetRotation()) * q);
    } else {
        _localPosition = p;
        _localRotation = glm::normalize(q);
    }
    hasChanged = true;
    MarkDirty();
}

namespace {
// Divides per axis and gives 0 where the scale is nearly zero, which avoids infinities; the
// original coordinate on a flattened axis can't be recovered.
glm::vec3 SafeDivide(const glm::vec3& v, const glm::vec3& s) {
    glm::vec3 r;
    for (int i = 0; i < 3; ++i) r[i] = std::abs(s[i]) < 1e-12f ? 0.0f : v[i] / s[i];
    return r;
}
glm::quat LookRotationOf(const glm::vec3& forward, const glm::vec3& up) {
    float len = glm::length(forward);
    // No direction to look along, for example LookAt on the object's own position: fall back to
    // the identity rotation.
    if (len < 1e-9f) return glm::quat(1, 0, 0, 0);
    glm::vec3 z = forward / len;
    glm::vec3 x = glm::cross(up, z);
    // When up is parallel to forward the cross product vanishes and can't be normalized. Looking
    // straight up, z.y is 1, so the X axis stands in for up.
    if (glm::length(x) < 1e-6f) x = glm::cross(std::abs(z.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0), z);
    x = glm::normalize(x);
    glm::vec3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}
} // namespace

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    UpdateWorld();
    return _worldPosition + _worldRotation * (_worldScale * local);
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    UpdateWorld();
    return SafeDivide(glm::inverse(_worldRotation) * (world - _worldPosition), _worldScale);
}
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& world) const {
    return glm::inverse(GetRotation()) * world;
}
glm::vec3 Transform::TransformVector(const glm::vec3& local) const {
    UpdateWorld();
    return _worldRotation * (_worldScale * local);
}
glm::vec3 Transform::InverseTransformVector(const glm::vec3& world) const {
    UpdateWorld();
    return SafeDivide(glm::inverse(_worldRotation) * world, _worldScale);
}
glm::mat4 Transform::LocalToWorldMatrix() const {
    UpdateWorld();
    // Same order as TransformPoint: scale acts first, then rotation, then translation.
    glm::mat4 m = glm::translate(glm::mat4(1), _worldPosition) * glm::mat4_cast(_worldRotation);
    return glm::scale(m, _worldScale);
}
glm::mat4 Transform::WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

void Transform::SetForward(const glm::vec3& forward) { SetRotation(LookRotationOf(forward, glm::vec3(0, 1, 0))); }
void Transform::LookAt(const glm::vec3& p, const glm::vec3& up) { SetRotation(LookRotationOf(p - GetPosition(), up)); }
void Transform::Rotate(const glm::vec3& euler, bool worldSpace) {
    glm::quat r = EulerToQuat(euler);
    // Multiplying on the left turns about the world axes, on the right about the object's own
    // axes.
    if (worldSpace) SetRotation(r * GetRotation());
    else SetLocalRotation(_localRotation * r);
}

Transform* Transform::GetRoot() const {
    const Transform* t = this;
    while (t->_parent) t = t->_parent;
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    // Starts at this transform, so it counts as its own child; SetParent relies on that to refuse
    // parenting to itself.
    for (const Transform* t = this; t; t = t->_parent)
        if (t == ancestor) return true;
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= GetChildCount()) return nullptr;
    return _children[index];
}

int Transform::GetSiblingIndex() const {
    const auto& list = _parent ? _parent->_children : Runtime::Current().Roots();
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (_parent) {
        auto& list = _parent->_children;
        // This transform must be in its parent's list, as erasing the end iterator is undefined.
        list.erase(std::find(list.begin(), list.end(), this));
        // Clamped after the removal, so the index is the final position: in A, B, C, moving A to 2
        // gives B, C, A.
        index = std::clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + index, this);
    } else {
        Runtime::Current().RemoveRoot(this);
        Runtime::Current().AddRoot(this, index);
    }
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty() && t) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        // Takes the first living child with that name and doesn't backtrack: if two children are
        // called "Arm", "Arm/Hand" searches only the first.
        for (Transform* c : t->_children)
            if (!c->IsDestroyed() && c->GetSceneObject()->GetName() == part) { next = c; break; }
        t = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    // Still being at the start means the path was empty, which counts as not found.
    return const_cast<Transform*>(t == this ? nullptr : t);
}

// Leaves the transform without a parent, so the caller has to link it again if it is to stay in
// the hierarchy. Cached world values aren't marked dirty here.
void Transform::DetachFromParent() {
    if (_parent) {
        auto& list = _parent->_children;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        _parent = nullptr;
    } else if (Runtime::Exists()) {
        Runtime::Current().RemoveRoot(this);
    }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    // Such a link would close a loop, and the walks up and down the hierarchy would never end.
    if (parent && parent->IsChildOf(this)) {
        Log::Error("Can't parent '" + GetName() + "' under its own descendant '" + parent->GetName() + "'");
        return;
    }
    // Read before detaching, because a dirty pose is computed through the old parent.
    glm::vec3 p = GetPosition();
    glm::quat r = GetRotation();
    glm::vec3 s = GetLossyScale();
    DetachFromParent();
    _parent = parent;
    if (parent) parent->_children.push_back(this);
    else Runtime::Current().AddRoot(this);
    if (worldPositionStays) {
        if (parent) {
            _localPosition = parent->InverseTransformPoint(p);
            _localRotation = glm::normalize(glm::inverse(parent->GetRotation()) * r);
            // Division undoes the parent's scale: world scale 6 under a parent of 3 becomes local
            // 2.
            _localScale = SafeDivide(s, parent->GetLossyScale());
        } else {
            _localPosition = p;
            _localRotation = r;
            _localScale = s;
        }
    }
    hasChanged = true;
    MarkDirty();
    SceneObject* o = GetSceneObject();
    // Runs once the new link is in place; a root has no parent to switch it off, so true is
    // passed.
    o->UpdateActiveInHierarchy(parent ? parent->GetSceneObject()->IsActiveInHierarchy() : true);
}

} // namespace engine
