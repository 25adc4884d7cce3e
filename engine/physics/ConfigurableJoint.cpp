/*
 * Turns the joint's designer-facing settings, in degrees and raw quaternions, into the parameters
 * and axis frame of the solver's constraint. Setters for motions, limits, drives and the target
 * store a field and call RefreshParams, which runs FillParams again on a constraint that is
 * already built. Setters for the axes go through MarkChanged instead, because the frame from
 * JointAxes is not part of what FillParams writes. Input is cleaned up only on the way to the
 * solver, so the getters return what was set.
 */
#include "engine/physics/ConfigurableJoint.h"

#include "engine/physics/bullet/Convert.h"
#include "engine/physics/bullet/JointConstraint.h"

#include <cmath>

namespace engine {

ENGINE_REGISTER(ConfigurableJoint)

bool FieldCodec<RawRotation>::Read(const nlohmann::json& v, RawRotation& out, ReadContext& ctx) {
    // The "w" key alone decides the format: an object without it is read as Euler degrees. A
    // failed read returns before `out` is touched.
    if (v.is_object() && v.contains("w")) {
        float q[4] = {0, 0, 0, 1};
        if (!detail::ReadFloats<4>(v, q, ctx, "xyzw")) return false;
        // The array is in x, y, z, w order but the glm constructor takes w first, hence q[3] in
        // front.
        out.value = glm::quat(q[3], q[0], q[1], q[2]); // kept as written
        return true;
    }
    glm::vec3 e(0.0f);
    if (!detail::ReadFloats<3>(v, &e.x, ctx, "xyz")) return false;
    out.value = EulerToQuat(e);
    return true;
}

nlohmann::json FieldCodec<RawRotation>::Write(const RawRotation& v, WriteContext&) {
    return {{"x", v.value.x}, {"y", v.value.y}, {"z", v.value.z}, {"w", v.value.w}};
}

namespace {
bullet::AxisMotion ToAxis(ConfigurableJointMotion m) {
    switch (m) {
        case ConfigurableJointMotion::Locked: return bullet::AxisMotion::Locked;
        case ConfigurableJointMotion::Limited: return bullet::AxisMotion::Limited;
        default: return bullet::AxisMotion::Free;
    }
}
bullet::DriveParams ToDrive(const JointDrive& d) {
    bullet::DriveParams p;
    // With 0.0f as the first argument, std::max also turns a NaN into 0, because the comparison
    // with NaN is false. The test on maximumForce below does the same, while an infinite force
    // passes through unchanged.
    p.spring = std::max(0.0f, d.positionSpring);
    p.damper = std::max(0.0f, d.positionDamper);
    p.maxForce = d.maximumForce > 0 ? d.maximumForce : 0;
    return p;
}
float Radians(float degrees) { return degrees * 3.14159265358979f / 180.0f; }
} // namespace

void ConfigurableJoint::FillParams(bullet::JointConstraintParams& p) const {
    p.linear[0] = ToAxis(_xMotion);
    p.linear[1] = ToAxis(_yMotion);
    p.linear[2] = ToAxis(_zMotion);
    p.angular[0] = ToAxis(_angularXMotion);
    p.angular[1] = ToAxis(_angularYMotion);
    p.angular[2] = ToAxis(_angularZMotion);
    p.linearLimit = std::max(0.0f, _linearLimit.limit);
    float low = std::clamp(_lowAngularXLimit.limit, -180.0f, 180.0f);
    float high = std::clamp(_highAngularXLimit.limit, -180.0f, 180.0f);
    // Reversed limits are accepted: low 30 and high -120 become the range -120..30 degrees, passed
    // on as about -2.09..0.52 radians.
    if (low > high) std::swap(low, high);
    p.lowTwist = Radians(low);
    p.highTwist = Radians(high);
    // Swing limits are symmetric, so the sign is dropped: -40 and 40 give the same range, and 200
    // is cut to 180.
    p.swingY = Radians(std::clamp(std::abs(_angularYLimit.limit), 0.0f, 180.0f));
    p.swingZ = Radians(std::clamp(std::abs(_angularZLimit.limit), 0.0f, 180.0f));
    p.driveX = ToDrive(_angularXDrive);
    p.driveYZ = ToDrive(_angularYZDrive);
    // The solver wants the rotation of this body's frame relative to the
    // connected frame: the inverse of the (normalised) target.
    const glm::quat& t = _targetRotation.value;
    float len = std::sqrt(t.x * t.x + t.y * t.y + t.z * t.z + t.w * t.w);
    // A zero or non-finite target falls back to no rotation instead of dividing by a bad length.
    // Adding 1 to the x of an identity target gives (w 1, x 1) of length 1.414, which normalises
    // to 90 degrees about X; the conjugate below then makes it -90. The conjugate equals the
    // inverse only for a unit quaternion, so this step must come first.
    glm::quat unit = len > 1e-6f && std::isfinite(len) ? glm::quat(t.w / len, t.x / len, t.y / len, t.z / len) : glm::quat(1, 0, 0, 0);
    p.target = bullet::ToBt(glm::conjugate(unit));
}

glm::quat ConfigurableJoint::JointAxes() const {
    glm::vec3 x = glm::length(_axis) > 1e-6f ? glm::normalize(_axis) : glm::vec3(1, 0, 0);
    // Removes the part of the secondary axis that lies along X. With axis (0, 0, 2) and secondary
    // (0, 1, 1), x is (0, 0, 1), y becomes (0, 1, 0) and z is (-1, 0, 0).
    glm::vec3 y = _secondaryAxis - x * glm::dot(_secondaryAxis, x);
    // A secondary axis parallel to X leaves nothing, so a substitute is taken from local Y, or
    // from local X when the twist axis is nearly Y itself. Axis (0, 1, 0) with the default
    // secondary ends up with y = (1, 0, 0).
    if (glm::length(y) < 1e-6f) y = std::abs(x.y) < 0.9f ? glm::vec3(0, 1, 0) - x * x.y : glm::vec3(1, 0, 0) - x * x.x;
    y = glm::normalize(y);
    glm::vec3 z = glm::cross(x, y);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

void ConfigurableJoint::SetAxis(const glm::vec3& axis) {
    _axis = axis;
    MarkChanged();
}
void ConfigurableJoint::SetSecondaryAxis(const glm::vec3& axis) {
    _secondaryAxis = axis;
    MarkChanged();
}
void ConfigurableJoint::SetConfiguredInWorldSpace(bool world) {
    _configuredInWorldSpace = world;
    MarkChanged();
}
void ConfigurableJoint::SetXMotion(ConfigurableJointMotion m) { _xMotion = m; RefreshParams(); }
void ConfigurableJoint::SetYMotion(ConfigurableJointMotion m) { _yMotion = m; RefreshParams(); }
void ConfigurableJoint::SetZMotion(ConfigurableJointMotion m) { _zMotion = m; RefreshParams(); }
void ConfigurableJoint::SetAngularXMotion(ConfigurableJointMotion m) { _angularXMotion = m; RefreshParams(); }
void ConfigurableJoint::SetAngularYMotion(ConfigurableJointMotion m) { _angularYMotion = m; RefreshParams(); }
void ConfigurableJoint::SetAngularZMotion(ConfigurableJointMotion m) { _angularZMotion = m; RefreshParams(); }
void ConfigurableJoint::SetLinearLimit(SoftJointLimit limit) { _linearLimit = limit; RefreshParams(); }
void ConfigurableJoint::SetLowAngularXLimit(SoftJointLimit limit) { _lowAngularXLimit = limit; RefreshParams(); }
void ConfigurableJoint::SetHighAngularXLimit(SoftJointLimit limit) { _highAngularXLimit = limit; RefreshParams(); }
void ConfigurableJoint::SetAngularYLimit(SoftJointLimit limit) { _angularYLimit = limit; RefreshParams(); }
void ConfigurableJoint::SetAngularZLimit(SoftJointLimit limit) { _angularZLimit = limit; RefreshParams(); }
void ConfigurableJoint::SetTargetRotation(const glm::quat& target) { _targetRotation.value = target; RefreshParams(); }
void ConfigurableJoint::SetAngularXDrive(const JointDrive& drive) { _angularXDrive = drive; RefreshParams(); }
void ConfigurableJoint::SetAngularYZDrive(const JointDrive& drive) { _angularYZDrive = drive; RefreshParams(); }

} // namespace engine
