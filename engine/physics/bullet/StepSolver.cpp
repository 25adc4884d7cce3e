#include "engine/physics/bullet/StepSolver.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::bullet {
namespace {

#if defined(__SSE2__)
inline __m128 Load(const btVector3& v) { return _mm_loadu_ps(&v.m_floats[0]); }

// (x*x' + y*y') + z*z', the order btVector3::dot adds in.
inline float Dot(const btVector3& a, const btVector3& b) {
    __m128 p = _mm_mul_ps(Load(a), Load(b));
    __m128 s = _mm_add_ss(p, _mm_shuffle_ps(p, p, _MM_SHUFFLE(1, 1, 1, 1)));
    return _mm_cvtss_f32(_mm_add_ss(s, _mm_movehl_ps(p, p)));
}

// What btSolverBody::internalApplyImpulse adds, lane by lane:
//   linear  += ((direction * invMass) * impulse) * linearFactor
//   angular += angularComponent * (impulse * angularFactor)
// The unused fourth lane is left as it was.
inline void Apply(btSolverBody& body, const btVector3& direction, const btVector3& angularComponent, float impulse) {
    if (!body.m_originalBody) return;
    const __m128 xyz = _mm_castsi128_ps(_mm_set_epi32(0, -1, -1, -1));
    __m128 d = _mm_set1_ps(impulse);
    __m128 lin = _mm_mul_ps(_mm_mul_ps(_mm_mul_ps(Load(direction), Load(body.m_invMass)), d), Load(body.m_linearFactor));
    __m128 ang = _mm_mul_ps(Load(angularComponent), _mm_mul_ps(d, Load(body.m_angularFactor)));
    _mm_storeu_ps(&body.m_deltaLinearVelocity.m_floats[0], _mm_add_ps(Load(body.m_deltaLinearVelocity), _mm_and_ps(lin, xyz)));
    _mm_storeu_ps(&body.m_deltaAngularVelocity.m_floats[0], _mm_add_ps(Load(body.m_deltaAngularVelocity), _mm_and_ps(ang, xyz)));
}
#else
inline float Dot(const btVector3& a, const btVector3& b) { return a.dot(b); }
inline void Apply(btSolverBody& body, const btVector3& direction, const btVector3& angularComponent, float impulse) {
    body.internalApplyImpulse(direction * body.internalGetInvMass(), angularComponent, impulse);
}
#endif

// The impulse change the row asks for before clamping.
inline float Unclamped(const btSolverBody& a, const btSolverBody& b, const btSolverConstraint& c) {
    float delta = c.m_rhs - btScalar(c.m_appliedImpulse) * c.m_cfm;
    const float va = Dot(c.m_contactNormal1, a.m_deltaLinearVelocity) + Dot(c.m_relpos1CrossNormal, a.m_deltaAngularVelocity);
    const float vb = Dot(c.m_contactNormal2, b.m_deltaLinearVelocity) + Dot(c.m_relpos2CrossNormal, b.m_deltaAngularVelocity);
    delta -= va * c.m_jacDiagABInv;
    delta -= vb * c.m_jacDiagABInv;
    return delta;
}

inline btScalar Finish(btSolverBody& a, btSolverBody& b, const btSolverConstraint& c, float delta) {
    Apply(a, c.m_contactNormal1, c.m_angularComponentA, delta);
    Apply(b, c.m_contactNormal2, c.m_angularComponentB, delta);
    // In double, as the reference computes it.
    return static_cast<btScalar>(delta * (1. / c.m_jacDiagABInv));
}

inline btScalar Row(btSolverBody& a, btSolverBody& b, const btSolverConstraint& c) {
    float delta = Unclamped(a, b, c);
    const float sum = btScalar(c.m_appliedImpulse) + delta;
    if (sum < c.m_lowerLimit) {
        delta = c.m_lowerLimit - c.m_appliedImpulse;
        c.m_appliedImpulse = c.m_lowerLimit;
    } else if (sum > c.m_upperLimit) {
        delta = c.m_upperLimit - c.m_appliedImpulse;
        c.m_appliedImpulse = c.m_upperLimit;
    } else {
        c.m_appliedImpulse = sum;
    }
    return Finish(a, b, c, delta);
}

inline btScalar RowLowerLimit(btSolverBody& a, btSolverBody& b, const btSolverConstraint& c) {
    float delta = Unclamped(a, b, c);
    const float sum = btScalar(c.m_appliedImpulse) + delta;
    if (sum < c.m_lowerLimit) {
        delta = c.m_lowerLimit - c.m_appliedImpulse;
        c.m_appliedImpulse = c.m_lowerLimit;
    } else {
        c.m_appliedImpulse = sum;
    }
    return Finish(a, b, c, delta);
}

// btMax as Bullet writes it (a NaN residual is kept).
inline btScalar Larger(btScalar a, btScalar b) { return a > b ? a : b; }

} // namespace

btScalar StepSolver::SolveRow(btSolverBody& a, btSolverBody& b, const btSolverConstraint& c) { return Row(a, b, c); }
btScalar StepSolver::SolveRowLowerLimit(btSolverBody& a, btSolverBody& b, const btSolverConstraint& c) { return RowLowerLimit(a, b, c); }

StepSolver::StepSolver() { UseOwnRows(); }

void StepSolver::UseOwnRows() {
    setConstraintRowSolverGeneric(&StepSolver::SolveRow);
    setConstraintRowSolverLowerLimit(&StepSolver::SolveRowLowerLimit);
}

btScalar StepSolver::solveGroupCacheFriendlySetup(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds,
                                                  int numManifolds, btTypedConstraint** constraints, int numConstraints,
                                                  const btContactSolverInfo& info, btIDebugDraw* debugDrawer) {
    btScalar result = btSequentialImpulseConstraintSolver::solveGroupCacheFriendlySetup(bodies, numBodies, manifolds, numManifolds,
                                                                                        constraints, numConstraints, info, debugDrawer);
    UseOwnRows();
    return result;
}

btScalar StepSolver::solveSingleIteration(int iteration, btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds,
                                          int numManifolds, btTypedConstraint**, int, const btContactSolverInfo& info,
                                          btIDebugDraw* debugDrawer) {
    // Shuffled or interleaved passes, rolling friction: Bullet's own loop.
    if ((info.m_solverMode & (SOLVER_RANDMIZE_ORDER | SOLVER_INTERLEAVE_CONTACT_AND_FRICTION_CONSTRAINTS)) ||
        m_tmpSolverContactRollingFrictionConstraintPool.size() > 0)
        return btSequentialImpulseConstraintSolver::solveSingleIteration(iteration, bodies, numBodies, manifolds, numManifolds, nullptr, 0,
                                                                         info, debugDrawer);
    // Bullet's pass, in its order: joint rows, contact normals, then friction
    // bounded by the normal impulse, the largest squared residual returned.
    btSolverBody* pool = m_tmpSolverBodyPool.size() > 0 ? &m_tmpSolverBodyPool[0] : nullptr;
    btScalar residual = 0;
    const int joints = m_tmpSolverNonContactConstraintPool.size();
    for (int j = 0; j < joints; ++j) {
        btSolverConstraint& c = m_tmpSolverNonContactConstraintPool[m_orderNonContactConstraintPool[j]];
        if (iteration < c.m_overrideNumSolverIterations) {
            btScalar r = Row(pool[c.m_solverBodyIdA], pool[c.m_solverBodyIdB], c);
            residual = Larger(residual, r * r);
        }
    }
    if (iteration >= info.m_numIterations) return residual;
    const int contacts = m_tmpSolverContactConstraintPool.size();
    for (int j = 0; j < contacts; ++j) {
        const btSolverConstraint& c = m_tmpSolverContactConstraintPool[m_orderTmpConstraintPool[j]];
        btScalar r = RowLowerLimit(pool[c.m_solverBodyIdA], pool[c.m_solverBodyIdB], c);
        residual = Larger(residual, r * r);
    }
    const int frictions = m_tmpSolverContactFrictionConstraintPool.size();
    for (int j = 0; j < frictions; ++j) {
        btSolverConstraint& c = m_tmpSolverContactFrictionConstraintPool[m_orderFrictionConstraintPool[j]];
        btScalar normal = m_tmpSolverContactConstraintPool[c.m_frictionIndex].m_appliedImpulse;
        if (normal > btScalar(0)) {
            c.m_lowerLimit = -(c.m_friction * normal);
            c.m_upperLimit = c.m_friction * normal;
            btScalar r = Row(pool[c.m_solverBodyIdA], pool[c.m_solverBodyIdB], c);
            residual = Larger(residual, r * r);
        }
    }
    return residual;
}

} // namespace engine::bullet
