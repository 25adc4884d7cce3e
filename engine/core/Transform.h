#pragma once
// Position, rotation and scale of a scene object relative to its parent, and
// the ordered list of its children. Conventions: Y up, Z forward, X right;
// Euler angles in degrees, applied Z, then X, then Y.
#include "engine/core/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string_view>
#include <vector>

namespace engine {

class Transform final : public Component {
public:
    Transform* GetParent() const { return _parent; }
    /// Reparents; with worldPositionStays the world pose is kept, else the
    /// local values are kept. nullptr makes it a root.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* GetRoot() const;
    bool IsChildOf(const Transform* ancestor) const;

    int GetChildCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return _children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// A direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;

    glm::vec3 GetLocalPosition() const { return _localPosition; }
    void SetLocalPosition(const glm::vec3& p);
    glm::quat GetLocalRotation() const { return _localRotation; }
    void SetLocalRotation(const glm::quat& q);
    glm::vec3 GetLocalScale() const { return _localScale; }
    void SetLocalScale(const glm::vec3& s);
    glm::vec3 GetLocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 GetPosition() const;
    void SetPosition(const glm::vec3& p);
    glm::quat GetRotation() const;
    void SetRotation(const glm::quat& q);
    void SetPositionAndRotation(const glm::vec3& p, const glm::quat& q);
    glm::vec3 GetEulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    /// World scale as the product of the local scales (exact without skew).
    glm::vec3 GetLossyScale() const;

    glm::vec3 Forward() const { return GetRotation() * glm::vec3(0, 0, 1); }
    glm::vec3 Right() const { return GetRotation() * glm::vec3(1, 0, 0); }
    glm::vec3 Up() const { return GetRotation() * glm::vec3(0, 1, 0); }
    /// Turns the object so its forward axis points along `forward`.
    void SetForward(const glm::vec3& forward);
    void LookAt(const glm::vec3& worldPoint, const glm::vec3& up = glm::vec3(0, 1, 0));
    void Translate(const glm::vec3& worldOffset) { SetPosition(GetPosition() + worldOffset); }
    void Rotate(const glm::vec3& eulerDegrees, bool worldSpace = false);

    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const { return GetRotation() * local; }
    glm::vec3 InverseTransformDirection(const glm::vec3& world) const;
    glm::vec3 TransformVector(const glm::vec3& local) const;
    glm::vec3 InverseTransformVector(const glm::vec3& world) const;
    glm::mat4 LocalToWorldMatrix() const;
    glm::mat4 WorldToLocalMatrix() const;

    /// Counts changes of this transform's world pose (its own or an ancestor's);
    /// services that mirror poses (physics) compare it to spot teleports.
    unsigned GetVersion() const { return _version; }
    /// Set by the transform's own changes only (not an ancestor's); cleared by whoever reads it.
    bool hasChanged = false;

private:
    friend class SceneObject;
    friend class Runtime;
    void MarkDirty();
    void UpdateWorld() const;
    void DetachFromParent();

    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    glm::vec3 _localPosition{0};
    glm::quat _localRotation{1, 0, 0, 0};
    glm::vec3 _localScale{1};
    mutable bool _dirty = true;
    mutable glm::vec3 _worldPosition{0};
    mutable glm::quat _worldRotation{1, 0, 0, 0};
    mutable glm::vec3 _worldScale{1};
    unsigned _version = 0;
};

/// Euler (degrees, Z then X then Y) to quaternion and back.
glm::quat EulerToQuat(const glm::vec3& degrees);
glm::vec3 QuatToEuler(const glm::quat& q);

} // namespace engine
