#pragma once
// The joint of the active ragdolls: each of the six axes locked, limited or
// free, and two angular drives that pull the body towards a target rotation.
//
// Joint axes: X = `axis`, Y = `secondaryAxis` made perpendicular to X,
// Z = X cross Y, all in this object's local space. X is the twist axis
// (angularX limits and drive), Y and Z the swing axes (angularY/Z limits,
// angularYZ drive). A ragdoll limb usually has all linear axes locked and its
// angular axes limited.
//
// Target rotation: a quaternion in joint axes, relative to the rest pose.
// The body's joint frame is driven to the inverse of the target relative to
// the connected frame, as in the usual engines, so tuned values carry over:
// a target of +30 degrees about X turns the body -30 degrees about the
// joint's X axis. The value is kept exactly as written (game code may add to
// its x component without renormalising); it is normalised only for the
// solver. Designers write it as Euler degrees [x, y, z] or as a raw
// {"x", "y", "z", "w"}.
//
// Typical values for a 2 kg forearm: angularXDrive spring 300..1,000,
// damper 10..100; limits about the elbow -120..0 degrees.
#include "engine/physics/ConfigurableJointMotion.h"
#include "engine/physics/Joint.h"
#include "engine/physics/JointDrive.h"
#include "engine/physics/SoftJointLimit.h"

namespace engine {

/// A quaternion field stored exactly as given (no normalisation).
struct RawRotation {
    glm::quat value{1, 0, 0, 0};
};
/// Reads Euler degrees [x, y, z] (normalised) or {"x", "y", "z", "w"} as is;
/// writes {"x", "y", "z", "w"} so copies keep the raw value.
template <> struct FieldCodec<RawRotation> {
    static bool Read(const nlohmann::json& v, RawRotation& out, ReadContext& ctx);
    static nlohmann::json Write(const RawRotation& v, WriteContext& ctx);
};

class ConfigurableJoint : public Joint {
    ENGINE_TYPE(ConfigurableJoint, Joint)
public:
    /// Primary (twist) axis in local space. Default (1, 0, 0).
    glm::vec3 GetAxis() const { return _axis; }
    void SetAxis(const glm::vec3& axis);
    /// Secondary axis in local space. Default (0, 1, 0).
    glm::vec3 GetSecondaryAxis() const { return _secondaryAxis; }
    void SetSecondaryAxis(const glm::vec3& axis);
    /// Axes given in world space (read at rest) instead of local space.
    bool GetConfiguredInWorldSpace() const { return _configuredInWorldSpace; }
    void SetConfiguredInWorldSpace(bool world);

    ConfigurableJointMotion GetXMotion() const { return _xMotion; }
    ConfigurableJointMotion GetYMotion() const { return _yMotion; }
    ConfigurableJointMotion GetZMotion() const { return _zMotion; }
    void SetXMotion(ConfigurableJointMotion m);
    void SetYMotion(ConfigurableJointMotion m);
    void SetZMotion(ConfigurableJointMotion m);
    ConfigurableJointMotion GetAngularXMotion() const { return _angularXMotion; }
    ConfigurableJointMotion GetAngularYMotion() const { return _angularYMotion; }
    ConfigurableJointMotion GetAngularZMotion() const { return _angularZMotion; }
    void SetAngularXMotion(ConfigurableJointMotion m);
    void SetAngularYMotion(ConfigurableJointMotion m);
    void SetAngularZMotion(ConfigurableJointMotion m);

    /// How far the anchor may move along each limited linear axis, m.
    SoftJointLimit GetLinearLimit() const { return _linearLimit; }
    void SetLinearLimit(SoftJointLimit limit);
    /// Twist range about X, degrees (-180..180), low <= high.
    SoftJointLimit GetLowAngularXLimit() const { return _lowAngularXLimit; }
    SoftJointLimit GetHighAngularXLimit() const { return _highAngularXLimit; }
    void SetLowAngularXLimit(SoftJointLimit limit);
    void SetHighAngularXLimit(SoftJointLimit limit);
    /// Swing ranges about Y and Z, degrees either way (0..180); both limited
    /// gives an elliptic cone.
    SoftJointLimit GetAngularYLimit() const { return _angularYLimit; }
    SoftJointLimit GetAngularZLimit() const { return _angularZLimit; }
    void SetAngularYLimit(SoftJointLimit limit);
    void SetAngularZLimit(SoftJointLimit limit);

    /// Raw target rotation in joint axes (see the top of this file).
    glm::quat GetTargetRotation() const { return _targetRotation.value; }
    void SetTargetRotation(const glm::quat& target);
    /// Twist drive (about X).
    JointDrive GetAngularXDrive() const { return _angularXDrive; }
    void SetAngularXDrive(const JointDrive& drive);
    /// Swing drive (about Y and Z).
    JointDrive GetAngularYZDrive() const { return _angularYZDrive; }
    void SetAngularYZDrive(const JointDrive& drive);

    static void Reflect(Reflector<ConfigurableJoint>& r) {
        r.Field("axis", &ConfigurableJoint::_axis)
            .Field("secondaryAxis", &ConfigurableJoint::_secondaryAxis)
            .Field("configuredInWorldSpace", &ConfigurableJoint::_configuredInWorldSpace)
            .Field("xMotion", &ConfigurableJoint::_xMotion)
            .Field("yMotion", &ConfigurableJoint::_yMotion)
            .Field("zMotion", &ConfigurableJoint::_zMotion)
            .Field("angularXMotion", &ConfigurableJoint::_angularXMotion)
            .Field("angularYMotion", &ConfigurableJoint::_angularYMotion)
            .Field("angularZMotion", &ConfigurableJoint::_angularZMotion)
            .Field("linearLimit", &ConfigurableJoint::_linearLimit)
            .Field("lowAngularXLimit", &ConfigurableJoint::_lowAngularXLimit)
            .Field("highAngularXLimit", &ConfigurableJoint::_highAngularXLimit)
            .Field("angularYLimit", &ConfigurableJoint::_angularYLimit)
            .Field("angularZLimit", &ConfigurableJoint::_angularZLimit)
            .Field("targetRotation", &ConfigurableJoint::_targetRotation)
            .Field("angularXDrive", &ConfigurableJoint::_angularXDrive)
            .Field("angularYZDrive", &ConfigurableJoint::_angularYZDrive);
    }

protected:
    void FillParams(bullet::JointConstraintParams& params) const override;
    glm::quat JointAxes() const override;
    bool AxesInWorldSpace() const override { return _configuredInWorldSpace; }

private:
    glm::vec3 _axis{1, 0, 0};
    glm::vec3 _secondaryAxis{0, 1, 0};
    bool _configuredInWorldSpace = false;
    ConfigurableJointMotion _xMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion _yMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion _zMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion _angularXMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion _angularYMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion _angularZMotion = ConfigurableJointMotion::Free;
    SoftJointLimit _linearLimit;
    SoftJointLimit _lowAngularXLimit;
    SoftJointLimit _highAngularXLimit;
    SoftJointLimit _angularYLimit;
    SoftJointLimit _angularZLimit;
    RawRotation _targetRotation;
    JointDrive _angularXDrive;
    JointDrive _angularYZDrive;
};

} // namespace engine
