#pragma once
// Base of the joints. A joint sits on an object with a Rigidbody and ties it
// to `connectedBody`, or to the world when that is empty. Its frame (anchor
// and axes) is taken in this object's space; the pose of the two bodies when
// the joint is enabled, or when its connected body changes, is its rest pose.
//
// Changes to the connected body, anchors and axes rebuild the joint before
// the next step; motions, limits, drives and the target change in place.
#include "engine/core/Component.h"
#include "engine/data/Reflect.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <limits>
#include <memory>

namespace engine::bullet {
class JointConstraint;
struct JointConstraintParams;
}

namespace engine {

class PhysicsWorld;
class Rigidbody;

class Joint : public Component {
    ENGINE_TYPE(Joint, Component)
public:
    Joint();
    ~Joint() override;

    /// The other body; nullptr joins this body to the world.
    Rigidbody* GetConnectedBody() const { return _connectedBody; }
    void SetConnectedBody(Rigidbody* body);
    /// Joint position in this object's local space, m.
    glm::vec3 GetAnchor() const { return _anchor; }
    void SetAnchor(const glm::vec3& anchor);
    /// Joint position in the connected body's local space (world space without one), m.
    glm::vec3 GetConnectedAnchor() const { return _connectedAnchor; }
    void SetConnectedAnchor(const glm::vec3& anchor);
    /// When true (the default) the connected anchor is computed at rest so
    /// that both anchors meet where this anchor is.
    bool GetAutoConfigureConnectedAnchor() const { return _autoConfigureConnectedAnchor; }
    void SetAutoConfigureConnectedAnchor(bool autoConfigure);
    /// Whether the two joined bodies collide with each other. Default false.
    bool GetEnableCollision() const { return _enableCollision; }
    void SetEnableCollision(bool enable);
    /// Force (N) and torque (N*m) beyond which the joint breaks and its
    /// component is destroyed. Infinite by default.
    float GetBreakForce() const { return _breakForce; }
    void SetBreakForce(float force) { _breakForce = force; }
    float GetBreakTorque() const { return _breakTorque; }
    void SetBreakTorque(float torque) { _breakTorque = torque; }

    /// Turns the rest pose by a world rotation about `pivot`, as when the
    /// body and what it is tied to were turned together: a joint to the world
    /// turns its world frame along (its drives then hold the turned pose);
    /// a joint between two bodies keeps its rest, which is relative.
    void TurnRest(const glm::quat& turn, const glm::vec3& pivot);

    /// Distance between the two anchors in world space, m: how far the solver
    /// is from holding the joint together (0 for a perfect joint).
    float GetAnchorGap() const;
    /// World positions of the two anchors, m.
    glm::vec3 GetWorldAnchor() const;
    glm::vec3 GetWorldConnectedAnchor() const;
    /// Force and torque the joint applied to this body in the last step (N, N*m).
    glm::vec3 GetCurrentForce() const;
    glm::vec3 GetCurrentTorque() const;

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(Reflector<Joint>& r);

    /// The Bullet constraint (world service and tests); nullptr until built.
    bullet::JointConstraint* GetConstraint() const { return _constraint.get(); }

protected:
    /// Fills the axis motions, limits and drives; the world fills the frames.
    virtual void FillParams(bullet::JointConstraintParams& params) const = 0;
    /// Joint axes (X twist, Y, Z) in this object's local space.
    virtual glm::quat JointAxes() const { return glm::quat(1, 0, 0, 0); }
    /// True when JointAxes() is given in world space (read once at rest).
    virtual bool AxesInWorldSpace() const { return false; }
    /// Rebuild before the next step (frames, motions or limits changed).
    void MarkChanged();
    /// Pushes drives and target to the built constraint.
    void RefreshParams();

private:
    friend class PhysicsWorld;
    Rigidbody* _connectedBody = nullptr;
    glm::vec3 _anchor{0.0f};
    glm::vec3 _connectedAnchor{0.0f};
    bool _autoConfigureConnectedAnchor = true;
    bool _enableCollision = false;
    float _breakForce = std::numeric_limits<float>::infinity();
    float _breakTorque = std::numeric_limits<float>::infinity();

    // Run-time state kept by PhysicsWorld.
    std::unique_ptr<bullet::JointConstraint> _constraint;
    std::unique_ptr<struct JointFeedbackBox> _feedback;
    Rigidbody* _builtA = nullptr;
    Rigidbody* _builtB = nullptr;
    glm::quat _restRelative{1, 0, 0, 0}; // rotation of this object relative to the connected one at rest
    glm::quat _restAxes{1, 0, 0, 0};     // joint axes in this object's space, captured at rest
    bool _restCaptured = false;
    bool _registered = false;
    bool _dirty = false;
};

} // namespace engine
