#pragma once
// A simulated rigid body. Its colliders (on its object and on children
// without a body of their own) give it its shape, centre of mass and inertia;
// its transform follows the simulation after every physics step.
//
// Ballpark values: a fighter's limb 1 to 5 kg, a torso 10 to 15 kg, a crate
// 5 to 20 kg. Keep neighbouring bodies within a mass ratio of about 10.
//
// Moving the transform from game code teleports the body (velocity kept). A
// kinematic body moved with MovePosition/MoveRotation instead pushes dynamic
// bodies as if it had moved there during the step. Calls on a disabled body
// do nothing.
#include "engine/core/Component.h"
#include "engine/data/Reflect.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidbodyConstraints.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <optional>
#include <vector>

class btRigidBody;
class btCollisionShape;

namespace engine {

class Collider;
class Joint;
class PhysicsWorld;

enum class RigidbodyInterpolation {
    None,        // the transform shows the pose of the last physics step
    Interpolate, // the transform shows a pose between the last two steps (smooth at any frame rate)
};
enum class CollisionDetectionMode {
    Discrete,   // cheap; thin or fast bodies may pass through others
    Continuous, // sweeps fast bodies (bullets, thrown knives) against the world
};

} // namespace engine

ENGINE_ENUM(engine::RigidbodyInterpolation, None, Interpolate)
ENGINE_ENUM(engine::CollisionDetectionMode, Discrete, Continuous)

namespace engine {

class Rigidbody : public Component {
    ENGINE_TYPE(Rigidbody, Component)
public:
    Rigidbody();
    ~Rigidbody() override;

    /// kg, > 0. Default 1.
    float GetMass() const { return _mass; }
    void SetMass(float mass);
    /// Linear drag, 1/s: each step the velocity is divided by (1 + drag * step).
    /// 0 in vacuum, 0.05 air-ish, 5 through water.
    float GetDrag() const { return _drag; }
    void SetDrag(float drag);
    /// The same for the angular velocity. Default 0.05.
    float GetAngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    bool GetUseGravity() const { return _useGravity; }
    void SetUseGravity(bool use);
    /// A kinematic body is moved only by game code (transform, MovePosition)
    /// and pushes dynamic bodies without being pushed.
    bool IsKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool kinematic);
    RigidbodyConstraints GetConstraints() const { return _constraints; }
    void SetConstraints(RigidbodyConstraints constraints);
    RigidbodyInterpolation GetInterpolation() const { return _interpolation; }
    void SetInterpolation(RigidbodyInterpolation mode) { _interpolation = mode; }
    CollisionDetectionMode GetCollisionDetectionMode() const { return _collisionDetection; }
    void SetCollisionDetectionMode(CollisionDetectionMode mode);
    /// Kinetic energy per kg (J/kg) under which a resting body may fall asleep;
    /// 0 keeps it awake for ever (characters). Default 0.005.
    float GetSleepThreshold() const { return _sleepThreshold; }
    void SetSleepThreshold(float threshold);
    /// rad/s cap of the angular speed. Default 50 (a flailing limb reaches 30).
    float GetMaxAngularVelocity() const { return _maxAngularVelocity; }
    void SetMaxAngularVelocity(float radiansPerSecond) { _maxAngularVelocity = radiansPerSecond; }

    /// Centre of mass in the object's local space (m): from the colliders
    /// unless set explicitly. ResetCenterOfMass returns to the colliders' one.
    glm::vec3 GetCenterOfMass() const;
    void SetCenterOfMass(const glm::vec3& local);
    void ResetCenterOfMass();
    glm::vec3 GetWorldCenterOfMass() const;
    /// Diagonal inertia about the principal axes, kg*m^2.
    glm::vec3 GetInertiaTensor() const;

    /// World pose of the body as simulated (the transform may show an
    /// interpolated pose instead).
    glm::vec3 GetPosition() const;
    glm::quat GetRotation() const;
    /// Teleports (velocity kept).
    void SetPosition(const glm::vec3& position);
    void SetRotation(const glm::quat& rotation);
    /// Kinematic bodies: reach this pose at the end of the next step, pushing
    /// what is in the way. Dynamic bodies: a teleport.
    void MovePosition(const glm::vec3& position);
    void MoveRotation(const glm::quat& rotation);

    /// m/s, world.
    glm::vec3 GetVelocity() const;
    void SetVelocity(const glm::vec3& velocity);
    /// rad/s, world.
    glm::vec3 GetAngularVelocity() const;
    void SetAngularVelocity(const glm::vec3& angularVelocity);
    /// Velocity of a world point moving with the body, m/s.
    glm::vec3 GetPointVelocity(const glm::vec3& worldPoint) const;

    /// World-space force at the centre of mass (see ForceMode for units).
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    /// The same with the vector in the body's local axes.
    void AddRelativeForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    /// World-space torque, N*m (see ForceMode).
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    /// A force at a world point: also turns the body.
    void AddForceAtPosition(const glm::vec3& force, const glm::vec3& position, ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Reflect(Reflector<Rigidbody>& r) {
        r.Field("mass", &Rigidbody::_mass)
            .Field("drag", &Rigidbody::_drag)
            .Field("angularDrag", &Rigidbody::_angularDrag)
            .Field("useGravity", &Rigidbody::_useGravity)
            .Field("isKinematic", &Rigidbody::_isKinematic)
            .Field("constraints", &Rigidbody::_constraints)
            .Field("interpolation", &Rigidbody::_interpolation)
            .Field("collisionDetectionMode", &Rigidbody::_collisionDetection)
            .Field("sleepThreshold", &Rigidbody::_sleepThreshold)
            .Field("maxAngularVelocity", &Rigidbody::_maxAngularVelocity)
            .Field("centerOfMass", &Rigidbody::_centerOfMassOverride);
    }

    /// The Bullet body (world service and tests); nullptr until the world built it.
    btRigidBody* GetBulletBody() const { return _body.get(); }

private:
    friend class PhysicsWorld;
    /// Builds the body now if the world has pending changes.
    btRigidBody* Body() const;
    void MarkChanged();
    void ApplyFlags();

    float _mass = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    bool _useGravity = true;
    bool _isKinematic = false;
    RigidbodyConstraints _constraints = RigidbodyConstraints::None;
    RigidbodyInterpolation _interpolation = RigidbodyInterpolation::None;
    CollisionDetectionMode _collisionDetection = CollisionDetectionMode::Discrete;
    float _sleepThreshold = 0.005f;
    float _maxAngularVelocity = 50.0f;
    std::optional<glm::vec3> _centerOfMassOverride;

    // Run-time state kept by PhysicsWorld.
    std::unique_ptr<btRigidBody> _body;
    std::unique_ptr<btCollisionShape> _compound; // when the body has several colliders or an offset one
    std::vector<Collider*> _colliders;           // solid colliders in compound order
    std::vector<Collider*> _triggers;            // trigger colliders carried by the body
    glm::vec3 _comPosition{0.0f};                // centre-of-mass frame in the object's frame
    glm::quat _comRotation{1, 0, 0, 0};
    glm::vec3 _prevPosition{0.0f}, _currPosition{0.0f}; // object poses of the last two steps
    glm::quat _prevRotation{1, 0, 0, 0}, _currRotation{1, 0, 0, 0};
    glm::vec3 _preSolveLinear{0.0f}, _preSolveAngular{0.0f};
    glm::vec3 _detachedPosition{0.0f}; // simulated pose while being rebuilt
    glm::quat _detachedRotation{1, 0, 0, 0};
    bool _detachedVersion = false;      // the detached pose is newer than the transform
    std::optional<glm::vec3> _movePosition;
    std::optional<glm::quat> _moveRotation;
    unsigned _seenVersion = 0;  // transform version the world last wrote or read
    int _depth = 0;             // hierarchy depth, parents are written first
    int _groupMask = 0;         // layers of its colliders
    bool _registered = false;
    bool _dirty = false;
    bool _inWorld = false;
};

} // namespace engine
