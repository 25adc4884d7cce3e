#pragma once
// The Bullet constraint behind FixedJoint and ConfigurableJoint. Bullet's own
// six-degree spring constraint drives Euler angles (with a +-90 degree middle
// axis) and clips stiff springs to stay explicit-stable, so a 2 kg limb with a
// spring of 1,000 at 50 Hz would be softened behind the designer's back. This
// one works on quaternions:
//   - linear rows per joint axis (locked, limited, free), hard;
//   - angular rows from the swing-twist split of the relative rotation: twist
//     about the joint's X axis, swing about Y/Z (locked, limited, free), hard;
//   - drive rows on the error between the current and the target rotation:
//     soft rows whose error reduction and constraint mixing are computed from
//     spring, damper and the step length, which is an implicit (backward
//     Euler) spring-damper: stable for any stiffness without substeps.
// Measured on a 2 kg, 0.4 m limb on a pivot, spring 1,000, damper 50, 50 Hz
// (bench/physics_bench.cpp, Drive* cases):
//   this constraint      60 degree twist: within 1 degree after 0.26 s, 0.3
//                        degrees of gravity sag; 120 degree swing reached
//   6-dof spring, clipped  stiffness clipped to stay stable: 11 degrees off
//                        after 1 s, never within 1 degree
//   6-dof spring, unclipped  blows up (angular speed becomes infinite); the
//                        120 degree swing is out of reach (Euler middle axis)
// Hard rows are written after the drive rows, and drive targets are clamped
// into the limits, so a stiff drive never out-pulls a lock or a limit within
// the solver's passes. After the step, ProjectPositions closes what the
// linear velocity model leaves open at the anchors (see PhysicsSettings).
// It only knows Bullet types, so the benchmark can step it without the engine.
#include <btBulletDynamicsCommon.h>

#include <limits>

namespace engine::bullet {

enum class AxisMotion : unsigned char { Locked, Limited, Free };

/// torque = spring * angle - damper * angular speed, capped by maxForce.
struct DriveParams {
    btScalar spring = 0;   // N*m per radian
    btScalar damper = 0;   // N*m*s per radian
    btScalar maxForce = std::numeric_limits<btScalar>::infinity(); // N*m
    bool Active() const { return spring > 0 || damper > 0; }
};

struct JointConstraintParams {
    /// Joint frames in the centre-of-mass frames of body A and body B (world
    /// frame when B is Bullet's fixed body). X is the twist axis.
    btTransform frameA = btTransform::getIdentity();
    btTransform frameB = btTransform::getIdentity();
    AxisMotion linear[3] = {AxisMotion::Locked, AxisMotion::Locked, AxisMotion::Locked};
    AxisMotion angular[3] = {AxisMotion::Locked, AxisMotion::Locked, AxisMotion::Locked};
    btScalar linearLimit = 0;             // m, per limited axis
    btScalar lowTwist = 0, highTwist = 0; // rad about X
    btScalar swingY = 0, swingZ = 0;      // rad, an elliptic cone when both limited
    DriveParams driveX, driveYZ;
    /// Wanted rotation of A's joint frame relative to B's joint frame (unit).
    btQuaternion target = btQuaternion::getIdentity();
    /// Share of a locked or limit error removed per step (0.2 soft .. 0.8 firm).
    btScalar erp = 0.4f;
};

class JointConstraint : public btTypedConstraint {
public:
    BT_DECLARE_ALIGNED_ALLOCATOR();
    JointConstraint(btRigidBody& a, btRigidBody& b, const JointConstraintParams& params);
    /// Joined to the world: B is Bullet's fixed body and frameB is in world space.
    JointConstraint(btRigidBody& a, const JointConstraintParams& params);

    JointConstraintParams& Params() { return _params; }
    const JointConstraintParams& Params() const { return _params; }

    /// Distance between the two anchors (m) at the last solver setup.
    btScalar LastAnchorGap() const { return _lastGap; }
    /// World joint frames from the bodies' current poses.
    btTransform WorldFrameA() const { return m_rbA.getCenterOfMassTransform() * _params.frameA; }
    btTransform WorldFrameB() const { return m_rbB.getCenterOfMassTransform() * _params.frameB; }

    /// Position pass after the velocity solve: moves and turns the two
    /// bodies (by their inverse masses and inertias) so that the locked
    /// linear axes meet again and a fully locked rotation is restored. The
    /// velocity solver works on a linear model, so fast spins open joints by
    /// their curvature; this closes them without touching velocities.
    /// Returns the anchor gap left, m.
    btScalar ProjectPositions();
    /// The same position pass without measuring the gap left; returns
    /// whether either body was moved. A pass over all joints that moves
    /// nothing leaves the same state for the next, so callers stop there.
    bool Project();

    void getInfo1(btConstraintInfo1* info) override;
    void getInfo2(btConstraintInfo2* info) override;
    void setParam(int, btScalar, int) override {}
    btScalar getParam(int, int) const override { return 0; }

private:
    enum class RowKind : unsigned char { Hard, Drive };
    /// Largest constraint mixing a drive row is solved with in the solver's
    /// passes; softer drives get their impulse computed beforehand.
    static constexpr btScalar SoftRowLimit = btScalar(0.5);
    struct Row {
        btVector3 linA, angA, linB, angB;
        btScalar error;       // position error C with J*v = dC/dt
        btScalar lo, hi;      // impulse bounds (hard rows); drive rows use the drive's cap
        RowKind kind;
        const DriveParams* drive;
        btScalar invMass;     // J M^-1 J^T of the row
    };
    void AddLinear(const btVector3& n, const btVector3& rA, const btVector3& rB, btScalar error, btScalar lo, btScalar hi);
    /// The target with its twist and swing moved inside the limited ranges.
    btQuaternion ClampToLimits(const btQuaternion& target, bool limX, bool limY, bool limZ) const;
    void AddAngular(const btVector3& axis, btScalar error, btScalar lo, btScalar hi, RowKind kind, const DriveParams* drive);

    /// ClampToLimits for the last target and limits seen: drive targets
    /// often stay put for many steps, and the clamp costs three swing-twist
    /// splits.
    struct ClampCache {
        bool valid = false;
        bool limX = false, limY = false, limZ = false;
        btScalar lowTwist = 0, highTwist = 0, swingY = 0, swingZ = 0;
        btQuaternion target, clamped;
    };
    const btQuaternion& ClampedTarget(bool limX, bool limY, bool limZ);

    JointConstraintParams _params;
    ClampCache _clamp;
    Row _rows[12];
    int _rowCount = 0;
    btScalar _lastGap = 0;
};

/// Swing-twist split of a unit rotation q = swing * twist, twist about X.
/// Returns the twist angle (rad, -pi..pi) and the swing rotation vector
/// (its X component is zero).
btScalar SwingTwist(const btQuaternion& q, btVector3& swingVector);

} // namespace engine::bullet

namespace engine {
/// Bullet's per-joint force readout, kept by Joint (an aligned type).
struct JointFeedbackBox {
    btJointFeedback feedback;
};
} // namespace engine
