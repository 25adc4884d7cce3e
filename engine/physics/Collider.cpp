/*
 * Ties a collider to the physics world and answers spatial queries about its shape. Enabling
 * registers it, a changed trigger flag or centre marks it for a rebuild, and disabling removes it.
 * The queries combine the object's transform with the shape hooks that each concrete collider
 * supplies.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/Convert.h"

#include <btBulletDynamicsCommon.h>

namespace engine {

ENGINE_REGISTER(Collider)

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::OnEnable() { PhysicsWorld::Current().AddCollider(this); }
void Collider::OnDisable() {
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->RemoveCollider(this);
}

void Collider::MarkChanged() {
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->ColliderChanged(this);
}

void Collider::SetIsTrigger(bool trigger) {
    if (_isTrigger == trigger) return;
    _isTrigger = trigger;
    MarkChanged();
}
void Collider::SetCenter(const glm::vec3& center) {
    _center = center;
    MarkChanged();
}
void Collider::SetMaterial(std::shared_ptr<PhysicsMaterial> material) { _material = std::move(material); }

// The world keeps _attached, so a registered collider runs Sync before reading it; this const
// getter can therefore do real work.
Rigidbody* Collider::GetAttachedRigidbody() const {
    if (_registered)
        if (PhysicsWorld* w = PhysicsWorld::Find()) w->Sync();
    return _attached;
}

glm::vec3 Collider::Scale() const { return glm::abs(GetTransform()->GetLossyScale()); }
glm::vec3 Collider::GetShapePosition() const { return GetTransform()->TransformPoint(_center); }
glm::quat Collider::GetShapeRotation() const { return GetTransform()->GetRotation(); }

// Builds a throwaway shape on each call, so it does not depend on the collider being registered.
Bounds Collider::GetBounds() const {
    std::unique_ptr<btCollisionShape> shape = BuildShape();
    btVector3 mn, mx;
    shape->getAabb(bullet::ToBt(GetShapePosition(), GetShapeRotation()), mn, mx);
    return Bounds::FromMinMax(bullet::ToGlm(mn), bullet::ToGlm(mx));
}

glm::vec3 Collider::ClosestPoint(const glm::vec3& position) const {
    glm::vec3 origin = GetShapePosition();
    glm::quat rotation = GetShapeRotation();
    // Scale is not undone here because ClosestPointInShape expects metres with the sizes already
    // scaled.
    glm::vec3 local = glm::inverse(rotation) * (position - origin);
    return origin + rotation * ClosestPointInShape(local);
}

} // namespace engine
