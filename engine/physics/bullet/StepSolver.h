#pragma once
// Bullet's sequential-impulse solver with our own inner loop. Debian builds
// Bullet without its SIMD paths, so every constraint row (about 190 per
// solver pass in a duel, ten passes a step) runs its scalar reference: about
// 140 instructions a row, a fifth of a whole duel. These rows do the same
// arithmetic in the same order with SSE2 lanes (plain IEEE single-precision
// products and sums, no fused operations), so every result is bit for bit
// the reference's: a duel plays exactly as before, in fewer instructions.
// Without SSE2 the reference's scalar form is used.
#include <btBulletDynamicsCommon.h>

namespace engine::bullet {

class StepSolver : public btSequentialImpulseConstraintSolver {
public:
    StepSolver();

    /// One row: J*v error to impulse, clamped to the row's bounds, applied
    /// to both bodies' velocity deltas. Returns the impulse change over the
    /// row's effective mass (the solver's residual), as the reference does.
    static btScalar SolveRow(btSolverBody& a, btSolverBody& b, const btSolverConstraint& c);
    /// The same for a contact's normal row, bounded below only.
    static btScalar SolveRowLowerLimit(btSolverBody& a, btSolverBody& b, const btSolverConstraint& c);

protected:
    // Bullet puts its own row functions back whenever the solver mode
    // changes, at the start of a solve: ours go in after that.
    btScalar solveGroupCacheFriendlySetup(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds, int numManifolds,
                                          btTypedConstraint** constraints, int numConstraints, const btContactSolverInfo& info,
                                          btIDebugDraw* debugDrawer) override;

    // Bullet's pass with the rows inlined. It also asked every constraint
    // for Bullet's obsolete in-pass solve (two body lookups and a virtual
    // call each); Bullet's constraints and ours leave that empty, so it is
    // left out.
    btScalar solveSingleIteration(int iteration, btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds, int numManifolds,
                                  btTypedConstraint** constraints, int numConstraints, const btContactSolverInfo& info,
                                  btIDebugDraw* debugDrawer) override;

private:
    void UseOwnRows();
};

} // namespace engine::bullet
