/*
 * Implements a joint between two rigid bodies as a custom Bullet constraint. For the velocity
 * solve, getInfo1 measures the current poses and fills _rows with drives, locks and crossed
 * limits, and getInfo2 then copies those rows into the solver's arrays, so it depends on the
 * getInfo1 call before it. Separately, Project moves the bodies directly to close the errors of
 * locked axes. Rotations are those of A's joint frame relative to B's, split into a twist about x
 * and a swing about y and z.
 */
#include "engine/physics/bullet/JointConstraint.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::bullet {
namespace {
constexpr btScalar Inf = std::numeric_limits<btScalar>::infinity();
// Limits tighter than this are solved as locks (a limit row only acts once
// crossed, so a near-zero range would chatter).
constexpr btScalar MinLimit = btScalar(0.001);
// Joint gaps below this are left to the velocity solver, m.
constexpr btScalar ProjectionSlop = btScalar(0.0005);

// Gives axis times angle in radians. The vector part has length sin(angle / 2), so a quarter turn
// about x, (0.707, 0, 0, 0.707), becomes (1.571, 0, 0). Near zero the ratio of angle to sine tends
// to 2, which the early return uses to avoid dividing by zero. Callers pass w >= 0 to get the
// shorter way round.
btVector3 RotationVector(const btQuaternion& q) {
    btVector3 v(q.x(), q.y(), q.z());
    btScalar s = v.length();
    if (s < btScalar(1e-9)) return v * 2;
    return v * (2 * std::atan2(s, q.w()) / s);
}
} // namespace

// Splits q into swing * twist, with the twist about x applied first. Returns the twist angle and
// stores the swing as a rotation vector. q and -q are the same rotation; choosing w >= 0 keeps the
// twist between -pi and pi.
btScalar SwingTwist(const btQuaternion& qIn, btVector3& swing) {
    btQuaternion q = qIn.w() < 0 ? -qIn : qIn;
    btScalar tl = std::sqrt(q.x() * q.x() + q.w() * q.w());
    // After a half-turn swing both x and w are near zero and the twist is undefined, so it is
    // taken as none.
    btQuaternion twist = tl > btScalar(1e-9) ? btQuaternion(q.x() / tl, 0, 0, q.w() / tl) : btQuaternion::getIdentity();
    btQuaternion s = q * twist.inverse();
    if (s.w() < 0) s = -s;
    swing = RotationVector(s);
    // x is zero by construction; this removes the rounding error.
    swing.setX(0);
    return 2 * std::atan2(twist.x(), twist.w());
}

// Clamps the twist to its range and the swing to its limits, then recombines them in the order
// SwingTwist split them. Axes whose flag is false pass through. The flags must be true only for
// limits above zero, as the swing limits are divisors; getInfo1 ensures this by treating tiny
// limits as locks.
btQuaternion JointConstraint::ClampToLimits(const btQuaternion& target, bool limX, bool limY, bool limZ) const {
    const JointConstraintParams& p = _params;
    btVector3 swing;
    btScalar twist = SwingTwist(target, swing);
    if (limX) twist = std::clamp(twist, p.lowTwist, p.highTwist);
    btScalar sy = swing.y(), sz = swing.z();
    if (limY && limZ) {
        // k above 1 means outside the ellipse. Scaling both parts by 1 / sqrt(k) keeps the swing
        // direction: limits 0.5 and 1 with a swing of (0.5, 1) give k = 2 and a result of about
        // (0.354, 0.707).
        btScalar k = (sy / p.swingY) * (sy / p.swingY) + (sz / p.swingZ) * (sz / p.swingZ);
        if (k > 1) {
            btScalar f = 1 / std::sqrt(k);
            sy *= f;
            sz *= f;
        }
    } else {
        if (limY) sy = std::clamp(sy, -p.swingY, p.swingY);
        if (limZ) sz = std::clamp(sz, -p.swingZ, p.swingZ);
    }
    btVector3 s(0, sy, sz);
    btScalar angle = s.length();
    btQuaternion swingQ = angle > btScalar(1e-9) ? btQuaternion(s / angle, angle) : btQuaternion::getIdentity();
    return swingQ * btQuaternion(btVector3(1, 0, 0), twist);
}

// Recomputes the clamped target only when a flag, a limit or the target has changed. The reference
// points into the cache, so a later call can change what it refers to. Any new input to
// ClampToLimits must be added to both the comparison and the copy below.
const btQuaternion& JointConstraint::ClampedTarget(bool limX, bool limY, bool limZ) {
    const JointConstraintParams& p = _params;
    ClampCache& c = _clamp;
    // Bitwise-equal inputs (signed zeros told apart) give the same output,
    // so the cached one is exact.
    auto bits = [](btScalar a, btScalar b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    auto same = [&](const btQuaternion& x, const btQuaternion& y) {
        return bits(x.x(), y.x()) && bits(x.y(), y.y()) && bits(x.z(), y.z()) && bits(x.w(), y.w());
    };
    if (!c.valid || c.limX != limX || c.limY != limY || c.limZ != limZ || !bits(c.lowTwist, p.lowTwist) || !bits(c.highTwist, p.highTwist) ||
        !bits(c.swingY, p.swingY) || !bits(c.swingZ, p.swingZ) || !same(c.target, p.target)) {
        c.valid = true;
        c.limX = limX;
        c.limY = limY;
        c.limZ = limZ;
        c.lowTwist = p.lowTwist;
        c.highTwist = p.highTwist;
        c.swingY = p.swingY;
        c.swingZ = p.swingZ;
        c.target = p.target;
        c.clamped = ClampToLimits(p.target, limX, limY, limZ);
    }
    return c.clamped;
}

JointConstraint::JointConstraint(btRigidBody& a, btRigidBody& b, const JointConstraintParams& params)
    : btTypedConstraint(MAX_CONSTRAINT_TYPE, a, b), _params(params) {}

// Bullet fills in its own fixed, massless-to-the-solver body as B, so the code below can use m_rbB
// without a special case.
JointConstraint::JointConstraint(btRigidBody& a, const JointConstraintParams& params)
    : btTypedConstraint(MAX_CONSTRAINT_TYPE, a), _params(params) {}

// Adds a row whose velocity is that of A's anchor relative to B's along n. lo and hi bound the
// impulse, so a one-sided range can push in one direction only. rA and rB are lever arms from the
// centres of mass.
void JointConstraint::AddLinear(const btVector3& n, const btVector3& rA, const btVector3& rB, btScalar error, btScalar lo,
                                btScalar hi) {
    Row& r = _rows[_rowCount++];
    r.linA = n;
    r.angA = rA.cross(n);
    r.linB = -n;
    r.angB = -rB.cross(n);
    r.error = error;
    r.lo = lo;
    r.hi = hi;
    r.kind = RowKind::Hard;
    r.drive = nullptr;
    // The inverse effective mass seen along the row, J M^-1 J^T: how much the row's velocity
    // changes per unit of impulse.
    r.invMass = m_rbA.getInvMass() + m_rbB.getInvMass() + r.angA.dot(m_rbA.getInvInertiaTensorWorld() * r.angA) +
                r.angB.dot(m_rbB.getInvInertiaTensorWorld() * r.angB);
}

// Adds a purely rotational row: the angular velocity of A relative to B about axis, with no linear
// part. axis is expected to be a unit vector in world space.
void JointConstraint::AddAngular(const btVector3& axis, btScalar error, btScalar lo, btScalar hi, RowKind kind,
                                 const DriveParams* drive) {
    Row& r = _rows[_rowCount++];
    r.linA = btVector3(0, 0, 0);
    r.angA = axis;
    r.linB = btVector3(0, 0, 0);
    r.angB = -axis;
    r.error = error;
    r.lo = lo;
    r.hi = hi;
    r.kind = kind;
    // Points into _params rather than holding a copy, and getInfo2 reads through it.
    r.drive = drive;
    r.invMass = axis.dot(m_rbA.getInvInertiaTensorWorld() * axis) + axis.dot(m_rbB.getInvInertiaTensorWorld() * axis);
}

namespace {
// Turns a body by a small rotation vector (rad, world) about its centre of mass.
void Turn(btTransform& t, const btVector3& angle) {
    btQuaternion q = t.getRotation();
    btQuaternion dq(angle.x(), angle.y(), angle.z(), 0);
    // First-order integration, good for small angles only: asked for 0.1 rad it turns by 2 *
    // atan(0.05), about 0.0999. dq stands on the left because the angle is in world axes, and
    // normalising removes the length the sum adds.
    q += (dq * q) * btScalar(0.5);
    q.normalize();
    t.setRotation(q);
}
} // namespace

// Runs one projection pass and returns the anchor distance left after it, in metres, or 0 when no
// linear axis is locked or neither body can move. The distance covers all three axes, including
// travel along free ones.
btScalar JointConstraint::ProjectPositions() {
    Project();
    const JointConstraintParams& p = _params;
    bool anyLinearLocked = p.linear[0] == AxisMotion::Locked || p.linear[1] == AxisMotion::Locked || p.linear[2] == AxisMotion::Locked;
    if (!anyLinearLocked || m_rbA.getInvMass() + m_rbB.getInvMass() <= 0) return 0;
    return (m_rbA.getCenterOfMassTransform()(p.frameA.getOrigin()) - m_rbB.getCenterOfMassTransform()(p.frameB.getOrigin())).length();
}

// One correction pass on positions, not velocities. Rotation is restored first because turning a
// body about its centre of mass also moves its anchor, which the linear part then corrects.
// Returns true when a pose was written.
bool JointConstraint::Project() {
    const JointConstraintParams& p = _params;
    btRigidBody& a = m_rbA;
    btRigidBody& b = m_rbB;
    btScalar wA = a.getInvMass(), wB = b.getInvMass();
    // Two immovable bodies leave nothing to correct.
    if (wA + wB <= 0) return false;
    bool allAngularLocked = p.angular[0] == AxisMotion::Locked && p.angular[1] == AxisMotion::Locked && p.angular[2] == AxisMotion::Locked;
    bool anyLinearLocked = p.linear[0] == AxisMotion::Locked || p.linear[1] == AxisMotion::Locked || p.linear[2] == AxisMotion::Locked;
    // Welds skip the early exit: their anchors can coincide while the rotation is still off.
    if (!allAngularLocked) {
        // Cheap way out for a joint that is already together (most of them,
        // most steps): only the anchors, no frame rotations, no copies.
        if (!anyLinearLocked) return false;
        btScalar gap = (a.getCenterOfMassTransform()(p.frameA.getOrigin()) - b.getCenterOfMassTransform()(p.frameB.getOrigin())).length();
        if (gap < ProjectionSlop) return false;
    }
    // Work happens on copies, so the linear part sees the turned poses and the bodies are written
    // once at the end.
    btTransform tA = a.getCenterOfMassTransform(), tB = b.getCenterOfMassTransform();
    // A factor of 0 removes that world axis from the body's correction.
    btVector3 fA = a.getLinearFactor(), fB = b.getLinearFactor();
    btVector3 gA = a.getAngularFactor(), gB = b.getAngularFactor();
    const btMatrix3x3& iA = a.getInvInertiaTensorWorld();
    const btMatrix3x3& iB = b.getInvInertiaTensorWorld();
    bool moved = false;

    // Locked rotation first (welds): restore the rest rotation.
    if (allAngularLocked) {
        const btMatrix3x3 basisA = tA.getBasis() * p.frameA.getBasis();
        btQuaternion qA, qB;
        basisA.getRotation(qA);
        (tB.getBasis() * p.frameB.getBasis()).getRotation(qB);
        btQuaternion rel = qB.inverse() * qA;
        if (rel.w() < 0) rel = -rel;
        btVector3 local = RotationVector(rel);
        // A rotation leaves its own axis unchanged, so local has the same coordinates in both
        // joint frames and A's basis can carry it to world space.
        btVector3 c = basisA * local; // world rotation error of A against B
        btMatrix3x3 k = iA + iB;
        // Skips errors below about 1e-5 rad, and a matrix that cannot be inverted, as when neither
        // body can turn.
        if (c.length2() > btScalar(1e-10) && btFabs(k.determinant()) > btScalar(1e-12)) {
            // Shares the correction by inverse inertia. With both at 1 and an error of 0.1, lambda
            // is -0.05, so A turns by -0.05 and B by 0.05.
            btVector3 lambda = k.inverse() * (-c);
            Turn(tA, (iA * lambda) * gA);
            Turn(tB, -((iB * lambda) * gB));
            moved = true;
        }
    }

    // Locked linear axes: solve K * lambda = -C for the anchor error C.
    const btVector3 anchorA = tA(p.frameA.getOrigin());
    const btTransform wfB = tB * p.frameB;
    btVector3 d = anchorA - wfB.getOrigin();
    const btMatrix3x3& axes = wfB.getBasis();
    btVector3 c(0, 0, 0);
    int lockedAxes = 0;
    for (int i = 0; i < 3; ++i)
        if (p.linear[i] == AxisMotion::Locked) {
            // Only the parts along locked axes count as error; offset along free or limited ones
            // is left alone.
            c += axes.getColumn(i) * d.dot(axes.getColumn(i));
            ++lockedAxes;
        }
    btScalar gap = c.length();
    if (lockedAxes > 0 && gap > btScalar(1e-5)) {
        btVector3 rA = anchorA - tA.getOrigin();
        btVector3 rB = wfB.getOrigin() - tB.getOrigin();
        // Matrix form of the cross product: skew(v) * u equals v x u.
        auto skew = [](const btVector3& v) { return btMatrix3x3(0, -v.z(), v.y(), v.z(), 0, -v.x(), -v.y(), v.x(), 0); };
        btMatrix3x3 sA = skew(rA), sB = skew(rB);
        // A zero matrix, whose diagonal is filled with the inverse masses next.
        btMatrix3x3 k = btMatrix3x3::getIdentity().scaled(btVector3(1, 1, 1)) * 0;
        for (int i = 0; i < 3; ++i) k[i][i] = wA * fA[i] + wB * fB[i];
        // The skew matrix's transpose is its negative, so subtracting these products adds the give
        // from turning. K then says how far the anchors part per unit of impulse, lever arms
        // included.
        k = k - sA * iA * sA - sB * iB * sB;
        if (btFabs(k.determinant()) > btScalar(1e-12)) {
            btVector3 lambda = k.inverse() * (-c);
            if (lockedAxes < 3) {
                // Push only along the locked axes.
                btVector3 l(0, 0, 0);
                for (int i = 0; i < 3; ++i)
                    if (p.linear[i] == AxisMotion::Locked) l += axes.getColumn(i) * lambda.dot(axes.getColumn(i));
                lambda = l;
            }
            // The same impulse acts on both bodies with opposite signs. For masses of 1 kg with no
            // turning, K is 2, so a 0.02 m gap gives lambda = -0.01 and each anchor moves 0.01 m
            // towards the other.
            tA.setOrigin(tA.getOrigin() + (lambda * wA) * fA);
            Turn(tA, (iA * rA.cross(lambda)) * gA);
            tB.setOrigin(tB.getOrigin() - (lambda * wB) * fB);
            Turn(tB, -((iB * rB.cross(lambda)) * gB));
            moved = true;
        }
    }
    if (moved) {
        // A body with no inverse mass is never written, even if its copy changed.
        if (wA > 0) a.setCenterOfMassTransform(tA);
        if (wB > 0) b.setCenterOfMassTransform(tB);
        return wA > 0 || wB > 0;
    }
    return false;
}

// Bullet asks only for the row count here, but that count depends on which limits are crossed, so
// the rows are built now. A limit inside its range adds no row.
void JointConstraint::getInfo1(btConstraintInfo1* info) {
    // Starts afresh on each call. _rows needs room for eight rows, the most a joint can add: three
    // drives, two angular limits and three linear rows.
    _rowCount = 0;
    const JointConstraintParams& p = _params;
    const btTransform& tA = m_rbA.getCenterOfMassTransform();
    const btTransform& tB = m_rbB.getCenterOfMassTransform();
    btTransform fA = tA * p.frameA;
    btTransform fB = tB * p.frameB;
    const btMatrix3x3& bA = fA.getBasis();
    const btMatrix3x3& bB = fB.getBasis();

    // Angular rows on the rotation of A's frame relative to B's frame.
    btQuaternion qA = fA.getRotation();
    btQuaternion qB = fB.getRotation();
    btQuaternion rel = qB.inverse() * qA;
    // Picks the shorter way round, so the measured error stays within half a turn.
    if (rel.w() < 0) rel = -rel;
    const AxisMotion mx = p.angular[0], my = p.angular[1], mz = p.angular[2];
    auto locked = [](AxisMotion m, btScalar limit) { return m == AxisMotion::Locked || (m == AxisMotion::Limited && limit < MinLimit); };
    bool lockX = mx == AxisMotion::Locked || (mx == AxisMotion::Limited && p.highTwist - p.lowTwist < MinLimit);
    bool lockY = locked(my, p.swingY), lockZ = locked(mz, p.swingZ);
    if (lockX && lockY && lockZ) {
        btVector3 e = RotationVector(rel);
        // The full rotation vector serves as the error here, so no swing and twist split is
        // needed.
        for (int i = 0; i < 3; ++i) AddAngular(bA.getColumn(i), e[i], -Inf, Inf, RowKind::Hard, nullptr);
    } else {
        bool limX = mx == AxisMotion::Limited && !lockX;
        bool limY = my == AxisMotion::Limited && !lockY, limZ = mz == AxisMotion::Limited && !lockZ;
        btVector3 twistAxis = bA.getColumn(0);

        // Drives first: the error is the rotation still to go, in A's joint
        // frame, towards a target kept inside the limits (a drive never
        // fights a limit). Hard rows come after them, so within each solver
        // pass locks and limits have the last word.
        bool driveX = !lockX && p.driveX.Active();
        // One drive serves both swing axes; it is left out when both are locked, and a single
        // locked axis gets no row below.
        bool driveYZ = !(lockY && lockZ) && p.driveYZ.Active();
        if (driveX || driveYZ) {
            btQuaternion target = p.target;
            if (limX || limY || limZ) target = ClampedTarget(limX, limY, limZ);
            btVector3 togo;
            btScalar twistToGo = SwingTwist(rel.inverse() * target, togo);
            // The sign flips because a row's error is current minus wanted. With the twist at 0.2
            // and the target at 0.5, twistToGo is 0.3 and the error -0.3, which asks for a
            // positive velocity.
            if (driveX) AddAngular(twistAxis, -twistToGo, -Inf, Inf, RowKind::Drive, &p.driveX);
            if (driveYZ) {
                if (!lockY) AddAngular(bA.getColumn(1), -togo.y(), -Inf, Inf, RowKind::Drive, &p.driveYZ);
                if (!lockZ) AddAngular(bA.getColumn(2), -togo.z(), -Inf, Inf, RowKind::Drive, &p.driveYZ);
            }
        }

        btVector3 swing;
        btScalar twist = SwingTwist(rel, swing);
        if (lockX) {
            // A limited range too narrow to act as a limit is held at its middle, so 0.3 to 0.3005
            // locks at 0.30025. A locked axis is held at 0.
            btScalar mid = mx == AxisMotion::Limited ? (p.lowTwist + p.highTwist) / 2 : 0;
            AddAngular(twistAxis, twist - mid, -Inf, Inf, RowKind::Hard, nullptr);
        } else if (limX) {
            // Below the range the impulse may only raise the twist, above it only lower it. With a
            // low limit of -0.5, a twist of -0.6 gives an error of -0.1.
            if (twist < p.lowTwist) AddAngular(twistAxis, twist - p.lowTwist, 0, Inf, RowKind::Hard, nullptr);
            else if (twist > p.highTwist) AddAngular(twistAxis, twist - p.highTwist, -Inf, 0, RowKind::Hard, nullptr);
        }
        // The swing is applied after the twist, so its vector is expressed in B's frame and its
        // rows use B's axes.
        btVector3 axisY = bB.getColumn(1), axisZ = bB.getColumn(2);
        btScalar sy = swing.y(), sz = swing.z();
        if (lockY) AddAngular(axisY, sy, -Inf, Inf, RowKind::Hard, nullptr);
        if (lockZ) AddAngular(axisZ, sz, -Inf, Inf, RowKind::Hard, nullptr);
        if (limY && limZ) {
            btScalar ey = sy / p.swingY, ez = sz / p.swingZ;
            btScalar k = ey * ey + ez * ez;
            if (k > 1) {
                // Outside the elliptic cone: push back along the ellipse normal.
                btScalar ny = sy / (p.swingY * p.swingY), nz = sz / (p.swingZ * p.swingZ);
                // k above 1 means the swing is not zero, so neither is the normal's length.
                btScalar nl = std::sqrt(ny * ny + nz * nz);
                ny /= nl;
                nz /= nl;
                btScalar scale = 1 - 1 / std::sqrt(k); // share of the swing beyond the cone
                // The overshoot measured along the normal. With both limits 0.5 and a swing of 0.6
                // about y, k is 1.44, scale is 1/6 and over is 0.1.
                btScalar over = (sy * ny + sz * nz) * scale;
                AddAngular(axisY * ny + axisZ * nz, over, -Inf, 0, RowKind::Hard, nullptr);
            }
        } else {
            // With only one swing axis limited there is no ellipse, so that axis is checked on its
            // own.
            if (limY) {
                if (sy > p.swingY) AddAngular(axisY, sy - p.swingY, -Inf, 0, RowKind::Hard, nullptr);
                else if (sy < -p.swingY) AddAngular(axisY, sy + p.swingY, 0, Inf, RowKind::Hard, nullptr);
            }
            if (limZ) {
                if (sz > p.swingZ) AddAngular(axisZ, sz - p.swingZ, -Inf, 0, RowKind::Hard, nullptr);
                else if (sz < -p.swingZ) AddAngular(axisZ, sz + p.swingZ, 0, Inf, RowKind::Hard, nullptr);
            }
        }
    }
    // Linear rows along B's joint axes.
    btVector3 rA = fA.getOrigin() - tA.getOrigin();
    btVector3 rB = fB.getOrigin() - tB.getOrigin();
    btVector3 d = fA.getOrigin() - fB.getOrigin();
    _lastGap = d.length();
    for (int i = 0; i < 3; ++i) {
        if (p.linear[i] == AxisMotion::Free) continue;
        btVector3 n = bB.getColumn(i);
        btScalar c = d.dot(n);
        // Here a limit under 1 mm also acts as a lock. Otherwise only the part past the limit is
        // the error: an offset of 0.13 with a limit of 0.1 gives 0.03, with an impulse that can
        // only pull back.
        if (p.linear[i] == AxisMotion::Locked || p.linearLimit < MinLimit) AddLinear(n, rA, rB, c, -Inf, Inf);
        else if (c > p.linearLimit) AddLinear(n, rA, rB, c - p.linearLimit, -Inf, 0);
        else if (c < -p.linearLimit) AddLinear(n, rA, rB, c + p.linearLimit, 0, Inf);
    }

    info->m_numConstraintRows = _rowCount;
    info->nub = _rowCount;
}

// Writes the rows in the order they were added. Rows are rowskip scalars apart in the solver's
// arrays, hence the i * s offsets.
void JointConstraint::getInfo2(btConstraintInfo2* info) {
    const btScalar h = 1 / info->fps;
    const int s = info->rowskip;
    for (int i = 0; i < _rowCount; ++i) {
        const Row& r = _rows[i];
        for (int k = 0; k < 3; ++k) {
            info->m_J1linearAxis[i * s + k] = r.linA[k];
            info->m_J1angularAxis[i * s + k] = r.angA[k];
            if (info->m_J2linearAxis) info->m_J2linearAxis[i * s + k] = r.linB[k];
            if (info->m_J2angularAxis) info->m_J2angularAxis[i * s + k] = r.angB[k];
        }
        if (r.kind == RowKind::Hard) {
            // Asks for a velocity that removes the share erp of the error in one step: erp 0.2 at
            // 60 steps per second and an error of 0.01 gives -0.12.
            info->m_constraintError[i * s] = -_params.erp * info->fps * r.error;
            info->m_lowerLimit[i * s] = r.lo;
            info->m_upperLimit[i * s] = r.hi;
            continue;
        }
        // Backward Euler of I*dw/dt = -k*C - c*w over one step h gives the
        // soft row  J*v + gamma*lambda = -(beta/h)*C  with
        //   gamma = 1 / (h*(h*k + c)),  beta = h*k / (h*k + c).
        // Bullet's solver converges to lambda*(1 + cfm) = (rhs - J*v)/D with
        // D = J M^-1 J^T, so the row's cfm is gamma / D.
        const DriveParams& dp = *r.drive;
        btScalar k = dp.spring, c = dp.damper;
        // With a spring of 100, a damper of 10 and a step of 0.02 s this is 12, gamma about 4.17
        // and beta about 0.167; an error of -0.3 then gives a target of 2.5 rad/s.
        btScalar hk_c = h * k + c;
        btScalar gamma = 1 / (h * hk_c);
        btScalar beta = h * k / hk_c;
        btScalar target = -beta * info->fps * r.error;
        // The solver's bounds are impulses, so the drive's torque cap is multiplied by the step:
        // 30 over 0.02 s allows 0.6.
        btScalar cap = std::isfinite(dp.maxForce) ? dp.maxForce * h : Inf;
        btScalar cfm = r.invMass > btScalar(1e-12) ? gamma / r.invMass : 0;
        // Stiff enough rows go to the solver as soft constraints, so their impulse can adapt to
        // contacts and other joints as it iterates.
        if (cfm <= SoftRowLimit) {
            info->m_constraintError[i * s] = target;
            info->cfm[i * s] = cfm;
            info->m_lowerLimit[i * s] = -cap;
            info->m_upperLimit[i * s] = cap;
            continue;
        }
        // A soft drive (weak spring, little damping, short step): the
        // solver's passes multiply the row's impulse by -cfm each, which
        // diverges past 1, so its implicit impulse is worked out here, from
        // the velocities before the solve, and pinned.
        btScalar jv = r.linA.dot(m_rbA.getLinearVelocity()) + r.angA.dot(m_rbA.getAngularVelocity()) +
                      r.linB.dot(m_rbB.getLinearVelocity()) + r.angB.dot(m_rbB.getAngularVelocity());
        // The impulse changes the row's velocity by invMass * impulse, and putting that into the
        // soft row equation gives this quotient. With the numbers above, bodies at rest and
        // invMass 2, it is 2.5 / 6.17, about 0.41.
        btScalar impulse = (target - jv) / (r.invMass + gamma);
        impulse = std::clamp(impulse, -cap, cap);
        info->m_constraintError[i * s] = 0;
        info->cfm[i * s] = 0;
        // Equal lower and upper bounds fix the impulse whatever the solver works out, so the error
        // and cfm above can stay 0.
        info->m_lowerLimit[i * s] = impulse;
        info->m_upperLimit[i * s] = impulse;
    }
}

} // namespace engine::bullet
