#pragma once
// Base of the collider components. A collider belongs to the nearest enabled
// Rigidbody on its object or a parent (several colliders then form one
// compound body); without one it is static level geometry. A trigger collider
// takes part in no contact response and reports OnTriggerEnter/Stay/Exit
// instead; on a body it moves with it (a knife blade on a forearm).
//
// The shape is read when the collider is enabled and again after a setter
// changes it; the object's scale multiplies the sizes. Moving a collider's
// object relative to its body has no effect until the collider is re-enabled.
#include "engine/core/Component.h"
#include "engine/data/Reflect.h"
#include "engine/math/Bounds.h"
#include "engine/physics/PhysicsMaterial.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>

class btCollisionShape;
class btCollisionObject;

namespace engine {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
    ENGINE_TYPE(Collider, Component)
public:
    Collider();
    ~Collider() override;

    /// A trigger reports overlaps and pushes nothing.
    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger);

    /// Offset of the shape in the object's local space, m (scaled with the object).
    glm::vec3 GetCenter() const { return _center; }
    void SetCenter(const glm::vec3& center);

    /// Friction and bounciness; nullptr uses the world's default material.
    const std::shared_ptr<PhysicsMaterial>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<PhysicsMaterial> material);

    /// The body this collider is part of, nullptr for static geometry.
    Rigidbody* GetAttachedRigidbody() const;

    /// World-space box around the shape.
    Bounds GetBounds() const;
    /// The point of the shape nearest to `position` (world, m); `position`
    /// itself when it is inside.
    glm::vec3 ClosestPoint(const glm::vec3& position) const;

    /// World pose of the shape's own frame: the object's rotation at the centre offset.
    glm::vec3 GetShapePosition() const;
    glm::quat GetShapeRotation() const;

    /// Colliders that only make sense as level geometry (infinite planes,
    /// concave meshes) return true; on a dynamic body they are refused.
    virtual bool IsStaticOnly() const { return false; }

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(Reflector<Collider>& r) {
        r.Field("isTrigger", &Collider::_isTrigger).Field("center", &Collider::_center).Field("material", &Collider::_material);
    }

    /// Bullet shape of this collider with the object's scale applied (world
    /// service use). The caller owns it.
    virtual std::unique_ptr<btCollisionShape> BuildShape() const = 0;

protected:
    /// Tells the world the shape changed; it is rebuilt before the next step.
    void MarkChanged();
    /// Absolute world scale of the object.
    glm::vec3 Scale() const;
    /// Nearest point of the shape to `p`, both in the shape's frame (sizes scaled).
    virtual glm::vec3 ClosestPointInShape(const glm::vec3& p) const = 0;

private:
    friend class PhysicsWorld;
    bool _isTrigger = false;
    glm::vec3 _center{0.0f};
    std::shared_ptr<PhysicsMaterial> _material;

    // Run-time state kept by PhysicsWorld.
    Rigidbody* _attached = nullptr;
    std::unique_ptr<btCollisionShape> _shape;
    std::unique_ptr<btCollisionObject> _object; // static geometry and triggers
    int _childIndex = -1;                        // index in the body's compound, -1 alone
    glm::vec3 _bodyLocalPosition{0.0f};          // shape frame in the body object's frame
    glm::quat _bodyLocalRotation{1, 0, 0, 0};
    unsigned _seenVersion = 0;                   // transform version of static geometry
    int _layer = 0;
    bool _registered = false;
    bool _ownerDirty = false;  // the body it belongs to must be looked up again
    bool _objectDirty = false; // its own collision object must be rebuilt
};

} // namespace engine
