/*
 * Keeps a joint's settings and rest pose, and passes changes on to the physics world or to the
 * built constraint. MarkChanged asks the world for a rebuild, while RefreshParams rewrites the
 * parameters in place. Clearing _restCaptured marks the stored rest pose as out of date, so
 * setters clear it only when the old pose no longer applies.
 */
#include "engine/physics/Joint.h"

#include "engine/core/Transform.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/Convert.h"
#include "engine/physics/bullet/JointConstraint.h"

namespace engine {

ENGINE_REGISTER(Joint)
ENGINE_REGISTER(FixedJoint)


void Joint::Reflect(Reflector<Joint>& r) {
    r.Field("connectedBody", &Joint::_connectedBody)
        .Field("anchor", &Joint::_anchor)
        .Field("connectedAnchor", &Joint::_connectedAnchor)
        .Field("autoConfigureConnectedAnchor", &Joint::_autoConfigureConnectedAnchor)
        .Field("enableCollision", &Joint::_enableCollision)
        .Field("breakForce", &Joint::_breakForce)
        .Field("breakTorque", &Joint::_breakTorque);
}

Joint::Joint() = default;
Joint::~Joint() = default;

void Joint::OnEnable() {
    _restCaptured = false; // the pose at enabling is the rest pose
    PhysicsWorld::Current().AddJoint(this);
}
void Joint::OnDisable() {
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->RemoveJoint(this);
}

void Joint::MarkChanged() {
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->JointChanged(this);
}

void Joint::RefreshParams() {
    // Does nothing until a constraint exists. Both bodies are woken because Bullet does not
    // simulate sleeping ones, so a new drive target would otherwise have no visible effect on a
    // resting limb.
    if (_constraint) {
        FillParams(_constraint->Params());
        _constraint->getRigidBodyA().activate(true);
        _constraint->getRigidBodyB().activate(true);
    }
}

void Joint::TurnRest(const glm::quat& turn, const glm::vec3& pivot) {
    if (_connectedBody || !_restCaptured) return; // relative, or not yet taken: nothing to turn
    // The turn is a world rotation, so it multiplies from the left; normalising keeps rounding
    // errors from building up over repeated turns.
    _restRelative = glm::normalize(turn * _restRelative);
    // Without a connected body this anchor is a world position. Turning 90 degrees about Y with
    // pivot (1, 0, 0) moves an anchor at (2, 0, 0) to (1, 0, -1).
    _connectedAnchor = pivot + turn * (_connectedAnchor - pivot);
    MarkChanged();
}

void Joint::SetConnectedBody(Rigidbody* body) {
    // Setting the same body again keeps the existing rest pose; a different one discards it.
    if (_connectedBody == body) return;
    _connectedBody = body;
    _restCaptured = false;
    MarkChanged();
}
void Joint::SetAnchor(const glm::vec3& anchor) {
    _anchor = anchor;
    // A connected anchor set by hand does not follow from this anchor, so the rest pose is kept in
    // that case.
    if (_autoConfigureConnectedAnchor) _restCaptured = false;
    MarkChanged();
}
void Joint::SetConnectedAnchor(const glm::vec3& anchor) {
    _connectedAnchor = anchor;
    MarkChanged();
}
void Joint::SetAutoConfigureConnectedAnchor(bool autoConfigure) {
    _autoConfigureConnectedAnchor = autoConfigure;
    MarkChanged();
}
void Joint::SetEnableCollision(bool enable) {
    _enableCollision = enable;
    MarkChanged();
}

glm::vec3 Joint::GetWorldAnchor() const {
    // A built constraint reports its own frame; before that the position is worked out from the
    // stored local anchor.
    if (_constraint) return bullet::ToGlm(_constraint->WorldFrameA().getOrigin());
    return GetTransform()->TransformPoint(_anchor);
}
glm::vec3 Joint::GetWorldConnectedAnchor() const {
    if (_constraint) return bullet::ToGlm(_constraint->WorldFrameB().getOrigin());
    return _connectedBody ? _connectedBody->GetTransform()->TransformPoint(_connectedAnchor) : _connectedAnchor;
}
float Joint::GetAnchorGap() const { return glm::length(GetWorldAnchor() - GetWorldConnectedAnchor()); }

glm::vec3 Joint::GetCurrentForce() const {
    return _constraint && _feedback ? bullet::ToGlm(_feedback->feedback.m_appliedForceBodyA) : glm::vec3(0.0f);
}
glm::vec3 Joint::GetCurrentTorque() const {
    return _constraint && _feedback ? bullet::ToGlm(_feedback->feedback.m_appliedTorqueBodyA) : glm::vec3(0.0f);
}

// Locks all six axes and leaves limits and drives untouched, as nothing is free to move.
void FixedJoint::FillParams(bullet::JointConstraintParams& p) const {
    for (int i = 0; i < 3; ++i) {
        p.linear[i] = bullet::AxisMotion::Locked;
        p.angular[i] = bullet::AxisMotion::Locked;
    }
}

} // namespace engine
