/*
 * Wraps one Bullet rigid body behind game-facing setters, getters and force calls. Enabling
 * registers the component with the physics world, which builds the body later, so Body() syncs the
 * world first when a build is pending. Setters take one of two routes: those that affect mass,
 * centre of mass or kinematic state mark the body changed for the world, while gravity,
 * constraints, collision detection and sleep are written straight to the live body by ApplyFlags.
 * Poses convert between the object's origin and Bullet's centre-of-mass frame.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/bullet/Convert.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

namespace engine {

ENGINE_REGISTER(Rigidbody)

using bullet::ToBt;
using bullet::ToGlm;

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() { PhysicsWorld::Current().AddBody(this); }
// Uses Find, not Current, so that disabling during teardown cannot create a new world.
void Rigidbody::OnDisable() {
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->RemoveBody(this);
}
void Rigidbody::OnDestroy() {
    // Joints that pointed at this body now hold to the world, as in the usual engines.
    if (!Runtime::Exists()) return;
    // Without this pass, joints would keep a pointer to the destroyed component.
    Runtime::Current().ForEachComponent([this](Component* c) {
        if (auto* j = dynamic_cast<Joint*>(c); j && j->GetConnectedBody() == this) j->SetConnectedBody(nullptr);
    });
}

// Syncs only while registered and either unbuilt or dirty, then returns null if the body is still
// not in the world, so callers must check. Fetch the pointer anew for each use, since a sync may
// rebuild the body.
btRigidBody* Rigidbody::Body() const {
    if ((!_inWorld || _dirty) && _registered)
        if (PhysicsWorld* w = PhysicsWorld::Find()) w->Sync();
    return _inWorld ? _body.get() : nullptr;
}

void Rigidbody::MarkChanged() {
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->BodyChanged(this);
}

// Works on the existing body without syncing and does nothing before the first build.
void Rigidbody::ApplyFlags() {
    if (!_body) return;
    btRigidBody* b = _body.get();
    // Gives 0 for a frozen axis and 1 for a free one: FreezePositionY alone yields the linear
    // factor (1, 0, 1).
    auto frozen = [&](RigidbodyConstraints f) { return HasFlags(_constraints, f) ? 0.0f : 1.0f; };
    b->setLinearFactor(btVector3(frozen(RigidbodyConstraints::FreezePositionX), frozen(RigidbodyConstraints::FreezePositionY),
                                 frozen(RigidbodyConstraints::FreezePositionZ)));
    b->setAngularFactor(btVector3(frozen(RigidbodyConstraints::FreezeRotationX), frozen(RigidbodyConstraints::FreezeRotationY),
                                  frozen(RigidbodyConstraints::FreezeRotationZ)));
    int flags = b->getFlags();
    // The flag keeps Bullet's world from overwriting the body's own gravity, which is set to zero
    // below.
    if (_useGravity) flags &= ~BT_DISABLE_WORLD_GRAVITY;
    else flags |= BT_DISABLE_WORLD_GRAVITY;
    // Bullet's gyroscopic term ignores the angular factor: on a body turned
    // away from the world axes it spins the body about its frozen axes.
    if ((_constraints & RigidbodyConstraints::FreezeRotation) != RigidbodyConstraints::None)
        flags &= ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY;
    else
        flags |= BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY;
    b->setFlags(flags);
    if (PhysicsWorld* w = PhysicsWorld::Find())
        b->setGravity(_useGravity && !_isKinematic ? ToBt(w->GetGravity()) * 1.0f : btVector3(0, 0, 0));
    if (_isKinematic || _sleepThreshold <= 0) {
        b->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        // Bullet's plain setActivationState cannot leave DISABLE_DEACTIVATION, hence the forced
        // call. Other states are kept, so a sleeping body stays asleep.
        if (b->getActivationState() == DISABLE_DEACTIVATION) b->forceActivationState(ACTIVE_TAG);
        // Solves E = v²/2 for v: a threshold of 0.005 gives 0.1.
        float speed = std::sqrt(2.0f * _sleepThreshold); // m/s (and rad/s) at that energy per kg
        b->setSleepingThresholds(speed, speed);
    }
    // Sweeping starts once a step moves the body more than half its bounding radius, using a
    // sphere smaller than the shape. A radius of 0.5 m gives 0.25 and 0.2.
    if (_collisionDetection == CollisionDetectionMode::Continuous) {
        btVector3 center;
        btScalar radius;
        b->getCollisionShape()->getBoundingSphere(center, radius);
        b->setCcdMotionThreshold(radius * 0.5f);
        b->setCcdSweptSphereRadius(radius * 0.4f);
    } else {
        // Zero turns Bullet's continuous test off.
        b->setCcdMotionThreshold(0);
    }
}

void Rigidbody::SetMass(float mass) {
    _mass = mass;
    MarkChanged();
}
void Rigidbody::SetDrag(float drag) { _drag = drag; }
void Rigidbody::SetAngularDrag(float drag) { _angularDrag = drag; }
void Rigidbody::SetUseGravity(bool use) {
    _useGravity = use;
    ApplyFlags();
}
void Rigidbody::SetIsKinematic(bool kinematic) {
    // An unchanged value must not trigger a needless change notice.
    if (_isKinematic == kinematic) return;
    _isKinematic = kinematic;
    MarkChanged();
}
void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    _constraints = constraints;
    ApplyFlags();
    // The factors scale only later impulses, so motion already present on a newly frozen axis is
    // removed here: (3, 4, 0) with Y frozen becomes (3, 0, 0).
    if (btRigidBody* b = Body()) {
        b->setLinearVelocity(b->getLinearVelocity() * b->getLinearFactor());
        b->setAngularVelocity(b->getAngularVelocity() * b->getAngularFactor());
    }
}
void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
    _collisionDetection = mode;
    ApplyFlags();
}
void Rigidbody::SetSleepThreshold(float threshold) {
    _sleepThreshold = threshold;
    ApplyFlags();
}

glm::vec3 Rigidbody::GetCenterOfMass() const {
    // Called for its sync, which brings _comPosition up to date.
    Body();
    return _comPosition;
}
void Rigidbody::SetCenterOfMass(const glm::vec3& local) {
    _centerOfMassOverride = local;
    MarkChanged();
}
void Rigidbody::ResetCenterOfMass() {
    _centerOfMassOverride.reset();
    MarkChanged();
}
glm::vec3 Rigidbody::GetWorldCenterOfMass() const {
    if (btRigidBody* b = Body()) return ToGlm(b->getCenterOfMassPosition());
    return GetTransform()->TransformPoint(_comPosition);
}
glm::vec3 Rigidbody::GetInertiaTensor() const {
    if (btRigidBody* b = Body()) {
        btVector3 inv = b->getInvInertiaDiagLocal();
        // Bullet stores inverses, with 0 for an axis that cannot be turned. That axis reports 0
        // instead of dividing by zero.
        auto invert = [](btScalar x) { return x > 0 ? 1.0f / x : 0.0f; };
        return glm::vec3(invert(inv.x()), invert(inv.y()), invert(inv.z()));
    }
    return glm::vec3(0.0f);
}

glm::vec3 Rigidbody::GetPosition() const {
    // Bullet's position is the centre of mass, so the rotated local offset is taken off. With no
    // rotation, a centre at (0, 5, 0) and offset (0, 1, 0) give (0, 4, 0).
    if (btRigidBody* b = Body()) return ToGlm(b->getCenterOfMassPosition()) - GetRotation() * _comPosition;
    return GetTransform()->GetPosition();
}
glm::quat Rigidbody::GetRotation() const {
    // Bullet's orientation includes _comRotation on the right, so its inverse is multiplied on
    // that side.
    if (btRigidBody* b = Body()) return glm::normalize(ToGlm(b->getOrientation()) * glm::inverse(_comRotation));
    return GetTransform()->GetRotation();
}
void Rigidbody::SetPosition(const glm::vec3& position) {
    // Finishes any pending build before the transform moves.
    Body();
    GetTransform()->SetPosition(position); // the world picks the teleport up before the next step
}
void Rigidbody::SetRotation(const glm::quat& rotation) {
    Body();
    GetTransform()->SetRotation(rotation);
}
void Rigidbody::MovePosition(const glm::vec3& position) {
    // A kinematic body only records the target, and a later call replaces it; any other body
    // teleports at once.
    if (_isKinematic) _movePosition = position;
    else SetPosition(position);
}
void Rigidbody::MoveRotation(const glm::quat& rotation) {
    if (_isKinematic) _moveRotation = rotation;
    else SetRotation(rotation);
}

glm::vec3 Rigidbody::GetVelocity() const {
    if (btRigidBody* b = Body()) return ToGlm(b->getLinearVelocity());
    return glm::vec3(0.0f);
}
void Rigidbody::SetVelocity(const glm::vec3& velocity) {
    if (btRigidBody* b = Body(); b && !_isKinematic) {
        b->setLinearVelocity(ToBt(velocity) * b->getLinearFactor());
        // Setting a velocity does not wake a Bullet body, so it is activated explicitly.
        b->activate(true);
    }
}
glm::vec3 Rigidbody::GetAngularVelocity() const {
    if (btRigidBody* b = Body()) return ToGlm(b->getAngularVelocity());
    return glm::vec3(0.0f);
}
void Rigidbody::SetAngularVelocity(const glm::vec3& w) {
    if (btRigidBody* b = Body(); b && !_isKinematic) {
        b->setAngularVelocity(ToBt(w) * b->getAngularFactor());
        b->activate(true);
    }
}
glm::vec3 Rigidbody::GetPointVelocity(const glm::vec3& worldPoint) const {
    // Bullet expects the offset from the centre of mass in world axes and returns v + w × r. At
    // rest with w = (0, 2, 0), an offset of (1, 0, 0) gives (0, 0, -2).
    if (btRigidBody* b = Body()) return ToGlm(b->getVelocityInLocalPoint(ToBt(worldPoint) - b->getCenterOfMassPosition()));
    return glm::vec3(0.0f);
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    btRigidBody* b = Body();
    if (!b || _isKinematic) return;
    btVector3 f = ToBt(force);
    // Forces accumulate until the step, while impulses change velocity immediately. Multiplying by
    // mass cancels Bullet's division: at mass 2, a Force of 10 accelerates by 5, an Acceleration
    // of 10 by 10.
    switch (mode) {
        case ForceMode::Force: b->applyCentralForce(f); break;
        case ForceMode::Acceleration: b->applyCentralForce(f * _mass); break;
        case ForceMode::Impulse: b->applyCentralImpulse(f); break;
        case ForceMode::VelocityChange: b->applyCentralImpulse(f * _mass); break;
    }
    b->activate(true);
}
void Rigidbody::AddRelativeForce(const glm::vec3& force, ForceMode mode) { AddForce(GetRotation() * force, mode); }

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    btRigidBody* b = Body();
    if (!b || _isKinematic) return;
    btVector3 t = ToBt(torque);
    switch (mode) {
        case ForceMode::Force: b->applyTorque(t); break;
        // Inverting the inverse world inertia gives the torque that produces the requested angular
        // acceleration.
        case ForceMode::Acceleration: b->applyTorque(b->getInvInertiaTensorWorld().inverse() * t); break;
        case ForceMode::Impulse: b->applyTorqueImpulse(t); break;
        // Bypasses inertia, so the angular factor must be applied by hand to respect frozen axes.
        case ForceMode::VelocityChange: b->setAngularVelocity(b->getAngularVelocity() + t * b->getAngularFactor()); break;
    }
    b->activate(true);
}
void Rigidbody::AddRelativeTorque(const glm::vec3& torque, ForceMode mode) { AddTorque(GetRotation() * torque, mode); }

void Rigidbody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& position, ForceMode mode) {
    btRigidBody* b = Body();
    if (!b || _isKinematic) return;
    btVector3 f = ToBt(force);
    // The lever arm is measured from the centre of mass; a force whose line passes through it adds
    // no spin.
    btVector3 r = ToBt(position) - b->getCenterOfMassPosition();
    switch (mode) {
        case ForceMode::Force: b->applyForce(f, r); break;
        case ForceMode::Acceleration: b->applyForce(f * _mass, r); break;
        case ForceMode::Impulse: b->applyImpulse(f, r); break;
        case ForceMode::VelocityChange: b->applyImpulse(f * _mass, r); break;
    }
    b->activate(true);
}

bool Rigidbody::IsSleeping() const {
    btRigidBody* b = Body();
    return b && b->getActivationState() == ISLAND_SLEEPING;
}
void Rigidbody::Sleep() {
    // Bodies that ApplyFlags keeps permanently active are skipped. Velocities are cleared so that
    // old motion does not resume on waking.
    if (btRigidBody* b = Body(); b && _sleepThreshold > 0 && !_isKinematic) {
        b->setLinearVelocity(btVector3(0, 0, 0));
        b->setAngularVelocity(btVector3(0, 0, 0));
        b->setActivationState(ISLAND_SLEEPING);
    }
}
void Rigidbody::WakeUp() {
    if (btRigidBody* b = Body()) b->activate(true);
}

} // namespace engine
