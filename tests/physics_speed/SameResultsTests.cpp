// The physics shortcuts promise results bit for bit equal to the plain
// computation: the solver's own rows, the box-capsule skip, the projection
// passes' early end and the drive target's clamp cache.
#include "engine/physics/bullet/JointConstraint.h"
#include "engine/physics/bullet/SeparatedPairSkip.h"
#include "engine/physics/bullet/StepSolver.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace {

using engine::bullet::AxisMotion;
using engine::bullet::JointConstraint;
using engine::bullet::JointConstraintParams;

// Runs each shortcut beside the plain computation on equal inputs, and compares raw bytes where
// equality is promised. Single solver rows are held against Bullet's scalar functions, and two
// equal piles of bodies are stepped side by side. The box-capsule bound is measured against
// Bullet's own closest-point search, where it only has to stay at or below the distance. A joint
// whose parameters change is compared with joints built fresh from the same parameters. Random
// inputs come from fixed seeds, so a failing trial can be repeated.
bool SameBits(const void* a, const void* b, size_t n) { return std::memcmp(a, b, n) == 0; }
// Only x, y and z are compared; btVector3's fourth float is no part of the result.
bool SameVector(const btVector3& a, const btVector3& b) { return SameBits(a.m_floats, b.m_floats, 3 * sizeof(btScalar)); }
bool SameTransform(const btTransform& a, const btTransform& b) {
    return SameVector(a.getOrigin(), b.getOrigin()) && SameVector(a.getBasis()[0], b.getBasis()[0]) &&
           SameVector(a.getBasis()[1], b.getBasis()[1]) && SameVector(a.getBasis()[2], b.getBasis()[2]);
}

// ---------------------------------------------------------------- solver rows

struct RowCase {
    const char* name;
    float applied, lower, upper; // the row's impulse so far and its bounds
    bool bodyBFixed;             // B is the world (no original body)
};

btVector3 RandomVector(std::mt19937& rng, float scale) {
    std::uniform_real_distribution<float> d(-scale, scale);
    return btVector3(d(rng), d(rng), d(rng));
}

void Randomize(btSolverBody& b, std::mt19937& rng, btRigidBody* original) {
    // Clears the fields that are not set below, so that no leftover memory can reach a solver.
    std::memset(static_cast<void*>(&b), 0, sizeof b);
    b.m_deltaLinearVelocity = RandomVector(rng, 2);
    b.m_deltaAngularVelocity = RandomVector(rng, 5);
    // The factors differ between axes, so a row solver that mixes up two axes or leaves a factor
    // out gives another result.
    b.m_angularFactor = btVector3(1, 0.75f, 0.3f);
    b.m_linearFactor = btVector3(1, 0.5f, 1);
    // Each axis ends up between 0.05 and 1.05, so no inverse mass is zero.
    b.m_invMass = RandomVector(rng, 1).absolute() + btVector3(0.05f, 0.05f, 0.05f);
    b.m_originalBody = original;
}

TEST(StepSolverRows, EveryRowMatchesBulletsScalarReferenceBitForBit) {
    btSequentialImpulseConstraintSolver plain;
    // The scalar versions are asked for by name, because Bullet may pick SIMD ones by default and
    // those can round differently.
    btSingleConstraintRowSolver referenceGeneric = plain.getScalarConstraintRowSolverGeneric();
    btSingleConstraintRowSolver referenceLower = plain.getScalarConstraintRowSolverLowerLimit();
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, nullptr);
    btRigidBody original(info);
    const float inf = std::numeric_limits<float>::infinity();
    // The cases steer the clamp. A row at its lower bound of 0 loses any negative change, and one
    // at its upper bound of 0 any positive one. With both bounds at 0.2 the generic solver can't
    // move the impulse at all, while the lower-limit solver may still raise it.
    const RowCase cases[] = {
        {"free", 0.3f, -inf, inf, false},   {"lower bound reached", 0.0f, 0.0f, inf, false}, {"upper bound reached", 0.0f, -inf, 0.0f, false},
        {"pinned", 0.2f, 0.2f, 0.2f, false}, {"against the world", -0.4f, -1.0f, 1.0f, true},
    };
    std::mt19937 rng(7);
    for (const RowCase& rc : cases)
        for (int trial = 0; trial < 200; ++trial) {
            SCOPED_TRACE(std::string(rc.name) + ", trial " + std::to_string(trial));
            btSolverConstraint c;
            std::memset(static_cast<void*>(&c), 0, sizeof c);
            c.m_contactNormal1 = RandomVector(rng, 1);
            c.m_contactNormal2 = -c.m_contactNormal1;
            c.m_relpos1CrossNormal = RandomVector(rng, 0.3f);
            c.m_relpos2CrossNormal = RandomVector(rng, 0.3f);
            c.m_angularComponentA = RandomVector(rng, 2);
            c.m_angularComponentB = RandomVector(rng, 2);
            c.m_jacDiagABInv = std::uniform_real_distribution<float>(0.05f, 3.0f)(rng);
            c.m_rhs = std::uniform_real_distribution<float>(-2.0f, 2.0f)(rng);
            // Zero for every third trial and for multiples of 7, otherwise 0.01 to 0.06; trial 5
            // gives 0.05.
            c.m_cfm = trial % 3 == 0 ? 0.0f : 0.01f * static_cast<float>(trial % 7);
            c.m_appliedImpulse = rc.applied;
            c.m_lowerLimit = rc.lower;
            c.m_upperLimit = rc.upper;
            btSolverBody a, b;
            Randomize(a, rng, &original);
            Randomize(b, rng, rc.bodyBFixed ? nullptr : &original);
            for (bool lowerOnly : {false, true}) {
                // Solving writes to the row and to both bodies, so each solver gets its own
                // copies. The originals stay untouched for the second pass of this loop.
                btSolverBody a1 = a, b1 = b, a2 = a, b2 = b;
                btSolverConstraint c1 = c, c2 = c;
                btScalar r1 = lowerOnly ? referenceLower(a1, b1, c1) : referenceGeneric(a1, b1, c1);
                btScalar r2 = lowerOnly ? engine::bullet::StepSolver::SolveRowLowerLimit(a2, b2, c2)
                                        : engine::bullet::StepSolver::SolveRow(a2, b2, c2);
                EXPECT_TRUE(SameBits(&r1, &r2, sizeof r1)) << r1 << " vs " << r2;
                // In SIMD builds the stored impulse is a wrapper type, so it is turned into a
                // plain scalar before its bytes are compared.
                btScalar i1 = c1.m_appliedImpulse, i2 = c2.m_appliedImpulse;
                EXPECT_TRUE(SameBits(&i1, &i2, sizeof i1)) << i1 << " vs " << i2;
                EXPECT_TRUE(SameVector(a1.m_deltaLinearVelocity, a2.m_deltaLinearVelocity));
                EXPECT_TRUE(SameVector(a1.m_deltaAngularVelocity, a2.m_deltaAngularVelocity));
                EXPECT_TRUE(SameVector(b1.m_deltaLinearVelocity, b2.m_deltaLinearVelocity));
                EXPECT_TRUE(SameVector(b1.m_deltaAngularVelocity, b2.m_deltaAngularVelocity));
            }
        }
}

// ---------------------------------------------------------------- whole worlds

/// A heap of boxes, capsules and spheres, some joined, dropped on a box floor:
/// box-capsule pairs come close, touch, slide and part again.
struct Pile {
    // Members are destroyed from the last to the first: joints, bodies and shapes go before the
    // world, and the world before the solver, broadphase, dispatcher and configuration it points
    // to. Keep this order when adding a member.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    // Stays null in the plain pile.
    std::unique_ptr<engine::bullet::SeparatedPairSkip> skip;
    btDbvtBroadphase broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<JointConstraint>> joints;

    explicit Pile(bool fast) {
        if (fast) {
            skip = std::make_unique<engine::bullet::SeparatedPairSkip>(config, dispatcher);
            solver = std::make_unique<engine::bullet::StepSolver>();
        } else {
            solver = std::make_unique<btSequentialImpulseConstraintSolver>();
        }
        world = std::make_unique<btDiscreteDynamicsWorld>(&dispatcher, &broadphase, solver.get(), &config);
        world->setGravity(btVector3(0, -9.81f, 0));
        // Mass 0 makes the floor static. Its half height of 0.5 around y = -0.5 puts the top at y
        // = 0, and it takes index 0 in bodies.
        Add(std::make_unique<btBoxShape>(btVector3(3, 0.5f, 3)), 0, btVector3(0, -0.5f, 0), btVector3(0, 0, 0));
        // The seed is fixed so that a plain and a fast pile start out identical.
        std::mt19937 rng(11);
        std::uniform_real_distribution<float> d(-1, 1);
        for (int i = 0; i < 12; ++i) {
            std::unique_ptr<btCollisionShape> s;
            switch (i % 3) {
                case 0: s = std::make_unique<btBoxShape>(btVector3(0.18f, 0.25f, 0.1f)); break;
                case 1: s = std::make_unique<btCapsuleShape>(0.06f, 0.3f); break;
                default: s = std::make_unique<btSphereShape>(0.08f); break;
            }
            // Start heights run from 0.4 m for the first body to 4.25 m for the twelfth, so they
            // land one after another.
            Add(std::move(s), 2, btVector3(0.4f * d(rng), 0.4f + 0.35f * static_cast<float>(i), 0.4f * d(rng)),
                btVector3(d(rng), 2 * d(rng), d(rng)));
        }
        // A few joined pairs, so the joint rows and the projection run too.
        for (int i = 1; i + 1 < static_cast<int>(bodies.size()); i += 3) {
            JointConstraintParams p;
            p.frameA.setOrigin(btVector3(0, 0.2f, 0));
            p.frameB.setOrigin(btVector3(0, -0.2f, 0));
            p.angular[0] = p.angular[1] = p.angular[2] = AxisMotion::Limited;
            p.lowTwist = -0.5f;
            p.highTwist = 0.5f;
            p.swingY = p.swingZ = 0.6f;
            p.driveYZ.spring = p.driveX.spring = 300;
            p.driveYZ.damper = p.driveX.damper = 20;
            p.target = btQuaternion(btVector3(0, 0, 1), 0.9f); // outside the cone: clamped
            auto j = std::make_unique<JointConstraint>(*bodies[static_cast<size_t>(i)], *bodies[static_cast<size_t>(i + 1)], p);
            // True turns off collision between the two joined bodies, so contacts don't fight the
            // joint.
            world->addConstraint(j.get(), true);
            joints.push_back(std::move(j));
        }
    }
    // The world keeps raw pointers and outlives the joints and bodies during destruction, so both
    // are taken out first. Joints go before the bodies they refer to.
    ~Pile() {
        for (auto& j : joints) world->removeConstraint(j.get());
        for (auto& b : bodies) world->removeRigidBody(b.get());
    }
    void Add(std::unique_ptr<btCollisionShape> shape, float mass, const btVector3& at, const btVector3& spin) {
        btVector3 inertia(0, 0, 0);
        // A static body keeps zero inertia.
        if (mass > 0) shape->calculateLocalInertia(mass, inertia);
        // There is no motion state, so the start pose has to be set in the construction info.
        btRigidBody::btRigidBodyConstructionInfo ci(mass, nullptr, shape.get(), inertia);
        ci.m_startWorldTransform.setOrigin(at);
        auto body = std::make_unique<btRigidBody>(ci);
        body->setAngularVelocity(spin);
        // A body that fell asleep would no longer be stepped, and the comparison would have less
        // to find.
        body->setActivationState(DISABLE_DEACTIVATION);
        world->addRigidBody(body.get());
        // Moving the unique_ptr leaves the shape at its address, so the body's pointer to it stays
        // good.
        shapes.push_back(std::move(shape));
        bodies.push_back(std::move(body));
    }
    // One engine step: Bullet's, then projection passes until one moves nothing.
    int Step(bool stopEarly) {
        // With 0 substeps Bullet takes one step of exactly the given 0.02 s, with no time carried
        // over or interpolated.
        world->stepSimulation(0.02f, 0, 0.02f);
        int passes = 0;
        for (int pass = 0; pass < 8; ++pass) {
            ++passes;
            bool any = false;
            // The |= calls Project on each joint, even after an earlier one has moved; a
            // short-circuiting || would skip the rest.
            for (auto& j : joints) any |= j->Project();
            // The pass that finds nothing to move is counted too, so the result lies between 1 and
            // 8.
            if (stopEarly && !any) break;
        }
        return passes;
    }
};

TEST(SameResults, OwnSolverRowsAndTheBoxCapsuleSkipStepExactlyLikeBullet) {
    Pile plain(false), fast(true);
    int contactsSeen = 0;
    for (int step = 0; step < 400; ++step) {
        // The plain pile runs all 8 passes and the fast one may stop early, so this comparison
        // covers the early end as well.
        plain.Step(false);
        fast.Step(true);
        // Stops at the first difference, since later steps would build on it.
        for (size_t i = 0; i < plain.bodies.size(); ++i)
            ASSERT_TRUE(SameTransform(plain.bodies[i]->getCenterOfMassTransform(), fast.bodies[i]->getCenterOfMassTransform()))
                << "body " << i << " differs at step " << step;
        // Skipping a separated pair must not change which contact manifolds exist.
        ASSERT_EQ(plain.dispatcher.getNumManifolds(), fast.dispatcher.getNumManifolds()) << "step " << step;
        // The same lasting contact is counted again at each step, so the total is a sum over 400
        // steps.
        for (int m = 0; m < plain.dispatcher.getNumManifolds(); ++m) contactsSeen += plain.dispatcher.getManifoldByIndexInternal(m)->getNumContacts();
    }
    EXPECT_GT(contactsSeen, 1000); // the pile did collide
}

TEST(SameResults, ProjectionPassAfterOneThatMovedNothingChangesNothing) {
    Pile pile(false);
    int stoppedEarly = 0;
    for (int step = 0; step < 200; ++step) {
        pile.world->stepSimulation(0.02f, 0, 0.02f);
        for (int pass = 0; pass < 8; ++pass) {
            bool any = false;
            for (auto& j : pile.joints) any |= j->Project();
            // Waits for the first pass that moves nothing. A step in which all 8 passes move
            // something is not checked and doesn't count.
            if (any) continue;
            std::vector<btTransform> before;
            for (auto& b : pile.bodies) before.push_back(b->getCenterOfMassTransform());
            // One more pass after the still one has to report no movement and leave each body's
            // transform bit for bit alone.
            for (auto& j : pile.joints) EXPECT_FALSE(j->Project());
            for (size_t i = 0; i < pile.bodies.size(); ++i) EXPECT_TRUE(SameTransform(before[i], pile.bodies[i]->getCenterOfMassTransform()));
            ++stoppedEarly;
            break;
        }
    }
    // Without this the test could pass with no still pass ever reached.
    EXPECT_GT(stoppedEarly, 10);
}

// ---------------------------------------------------------------- bound

TEST(BoxCapsuleBound, NeverAboveTheTrueDistanceAndTightWhenSideBySide) {
    btBoxShape box(btVector3(0.18f, 0.25f, 0.1f));
    // Bullet takes the margin out of the box's inner size, so the outer half extents stay as
    // given.
    box.setMargin(0.01f);
    btCapsuleShape capsule(0.05f, 0.2f);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> d(-1, 1);
    int apart = 0;
    for (int trial = 0; trial < 2000; ++trial) {
        // Adding 1.5 to one axis component keeps it at 0.5 or more, so the vector being normalized
        // can't have zero length.
        btTransform boxPose(btQuaternion(btVector3(d(rng), d(rng), d(rng) + 1.5f).normalized(), 3 * d(rng)), RandomVector(rng, 0.2f));
        btTransform capsulePose(btQuaternion(btVector3(d(rng) + 1.5f, d(rng), d(rng)).normalized(), 3 * d(rng)), RandomVector(rng, 0.6f));
        btGjkPairDetector gjk(&box, &capsule, &simplex, &depth);
        btGjkPairDetector::ClosestPointInput in;
        in.m_transformA = boxPose;
        in.m_transformB = capsulePose;
        btPointCollector out;
        // Overlapping shapes come back with a negative distance, thanks to the penetration solver.
        gjk.getClosestPoints(in, out, nullptr);
        ASSERT_TRUE(out.m_hasResult);
        btScalar bound = engine::bullet::BoxCapsuleDistanceBound(box, boxPose, capsule, capsulePose);
        // 0 or less only says "may touch"; above that it must not overstate.
        if (bound > 0) EXPECT_LE(bound, out.m_distance + 1e-4f) << "trial " << trial;
        // Adds 1 for each pair whose bound exceeds 2 cm. A bound that was 0 each time would pass
        // the check above but be of no use.
        apart += bound > 0.02f;
    }
    EXPECT_GT(apart, 200); // and it does find pairs apart
    // A forearm hanging 10 cm beside the chest.
    btTransform chest = btTransform::getIdentity();
    // Half the chest's width 0.18, the gap 0.1 and the capsule's radius 0.05 put the arm's centre
    // at x = 0.33.
    btTransform arm(btQuaternion::getIdentity(), btVector3(0.18f + 0.1f + 0.05f, 0, 0));
    EXPECT_NEAR(engine::bullet::BoxCapsuleDistanceBound(box, chest, capsule, arm), 0.1f, 1e-5f);
}

// ---------------------------------------------------------------- clamp cache

struct Rows {
    static constexpr int Skip = 4;
    // Room for 12 rows of 4 scalars. The zeros matter, because whole arrays are compared,
    // including rows the joint never writes.
    btScalar j1l[12 * Skip]{}, j1a[12 * Skip]{}, j2l[12 * Skip]{}, j2a[12 * Skip]{}, error[12 * Skip]{}, cfm[12 * Skip]{}, lo[12 * Skip]{},
        hi[12 * Skip]{};
    int count = 0;
    // Asks for the row count before the rows, in the order Bullet's solver does. Use a new Rows
    // for each read, as nothing is cleared here.
    void Read(JointConstraint& j) {
        btTypedConstraint::btConstraintInfo1 i1;
        j.getInfo1(&i1);
        count = i1.m_numConstraintRows;
        btTypedConstraint::btConstraintInfo2 i2{};
        // 50 steps a second, matching the 0.02 s step used above.
        i2.fps = 50;
        i2.erp = 0.2f;
        i2.m_J1linearAxis = j1l;
        i2.m_J1angularAxis = j1a;
        i2.m_J2linearAxis = j2l;
        i2.m_J2angularAxis = j2a;
        i2.rowskip = Skip;
        i2.m_constraintError = error;
        i2.cfm = cfm;
        i2.m_lowerLimit = lo;
        i2.m_upperLimit = hi;
        j.getInfo2(&i2);
    }
    // Equal means the same row count, errors and angular axes of the first body.
    bool operator==(const Rows& o) const { return count == o.count && SameBits(error, o.error, sizeof error) && SameBits(j1a, o.j1a, sizeof j1a); }
};

TEST(DriveClamp, ChangedLimitsOrTargetAreSeenAtOnce) {
    btBoxShape shape(btVector3(0.1f, 0.1f, 0.1f));
    btRigidBody::btRigidBodyConstructionInfo ci(1, nullptr, &shape, btVector3(0.01f, 0.01f, 0.01f));
    // Neither body is moved in this test, so a change in the rows can only come from the
    // parameters.
    btRigidBody a(ci), b(ci);
    JointConstraintParams p;
    p.angular[0] = p.angular[1] = p.angular[2] = AxisMotion::Limited;
    p.lowTwist = -0.3f;
    p.highTwist = 0.3f;
    p.swingY = p.swingZ = 0.4f;
    p.driveX.spring = p.driveYZ.spring = 500;
    p.driveX.damper = p.driveYZ.damper = 10;
    // 1.0 rad about y is well past the 0.4 swing limit, so the clamp has work to do from the
    // start.
    p.target = btQuaternion(btVector3(0, 1, 0), 1.0f);
    JointConstraint cached(a, b, p);
    Rows first;
    // This first read gives the joint a chance to cache its clamped target before anything
    // changes.
    first.Read(cached);
    // Each change against a constraint built fresh with the same values.
    auto expectFresh = [&](const char* what) {
        SCOPED_TRACE(what);
        Rows now, fresh;
        now.Read(cached);
        JointConstraint other(a, b, cached.Params());
        fresh.Read(other);
        // Matching the fresh joint shows that nothing stale was used. Differing from the first
        // read shows that the change mattered; otherwise a stale answer would pass unnoticed.
        EXPECT_TRUE(now == fresh);
        EXPECT_FALSE(now == first);
    };
    // Written straight through the reference, with no call to tell the joint that its limits
    // changed.
    cached.Params().swingY = 0.8f;
    expectFresh("wider swing limit");
    // Back to the first limit, so that only the target differs from the first read.
    cached.Params().swingY = 0.4f;
    cached.Params().target = btQuaternion(btVector3(0, 1, 0), 0.3f);
    expectFresh("new target inside the limits");
    // The old target returns, but with the axis free its 1.0 rad is no longer held to 0.4.
    cached.Params().target = btQuaternion(btVector3(0, 1, 0), 1.0f);
    cached.Params().angular[1] = AxisMotion::Free;
    expectFresh("the limited swing axis set free");
}

} // namespace
