// Joints: driven configurable joints, limits, fixed welds, raw targets.
#include "PhysicsTestKit.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace physics_test {
namespace {

// These tests step driven and fixed joints through real physics and compare the resulting poses
// with angles and distances worked out by hand. The limb tests build a pendulum, write a target
// rotation, run fixed steps and read the turn back as a signed angle about X. The body turns by
// the inverse of the target, so a target of +60 degrees is checked as -60. The weld tests join
// boxes to each other or to the world, then push them, remove a body or overload the joint. Bodies
// move only when the shared fixture steps its runtime, so checks on a pose need enough steps
// first.
constexpr float Pi = 3.14159265f;

/// A 2 kg, 0.4 m limb hanging from a world pivot at (0, 2, 0), turning about
/// the world X axis (the joint's twist axis).
class LimbTest : public PhysicsFixture {
protected:
    // The capsule's centre sits at y 1.8 and the anchor 0.2 above it, which puts the pivot at y 2.
    // Every axis but the twist is locked, and the twist keeps its default motion, so AngleX
    // describes the whole pose. Limbs built in the same test need different x values to hang clear
    // of each other.
    ConfigurableJoint* MakeLimb(const std::string& name, float x, float spring, float damper, float maxForce = INFINITY) {
        SceneObject* o = Object(name, glm::vec3(x, 1.8f, 0));
        auto* cap = o->AddComponent<CapsuleCollider>();
        cap->SetRadius(0.05f);
        cap->SetHeight(0.4f);
        auto* rb = o->AddComponent<Rigidbody>();
        rb->SetMass(2);
        rb->SetAngularDrag(0);
        auto* j = o->AddComponent<ConfigurableJoint>();
        j->SetAnchor({0, 0.2f, 0});
        j->SetXMotion(ConfigurableJointMotion::Locked);
        j->SetYMotion(ConfigurableJointMotion::Locked);
        j->SetZMotion(ConfigurableJointMotion::Locked);
        j->SetAngularYMotion(ConfigurableJointMotion::Locked);
        j->SetAngularZMotion(ConfigurableJointMotion::Locked);
        // The default maxForce of INFINITY leaves the drive torque uncapped.
        j->SetAngularXDrive({spring, damper, maxForce});
        return j;
    }
    /// Signed turn of the limb about X from its rest pose, degrees.
    static float AngleX(const ConfigurableJoint* j) {
        // This reads the world rotation directly, so it equals the turn from rest only because
        // MakeLimb leaves the limb unrotated.
        glm::quat q = j->GetTransform()->GetRotation();
        // q and -q are the same rotation, and a positive w keeps the result within -180 to 180.
        // For a 60 degree turn stored as x -0.5, w -0.866, atan2 would give -150 and so -300
        // degrees; after the flip it gives 30 and so 60.
        if (q.w < 0) q = -q;
        return 2.0f * std::atan2(q.x, q.w) * 180.0f / Pi;
    }
    static glm::quat TargetX(float degrees) { return glm::angleAxis(degrees * Pi / 180.0f, glm::vec3(1, 0, 0)); }
};

TEST_F(LimbTest, StiffDriveReachesSixtyDegreesWithinOneSecondAndHoldsAgainstGravity) {
    ConfigurableJoint* j = MakeLimb("Limb", 0, 1000, 50);
    j->SetTargetRotation(TargetX(60)); // the body turns by the inverse: -60 about X
    int reachedAt = -1;
    // Counting from 1 makes reachedAt the number of steps run, and -1 still marks a limb that
    // never arrived. At 0.02 s a step, the strict one-second check below accepts at most 49 steps.
    for (int i = 1; i <= 50 && reachedAt < 0; ++i) {
        Step();
        if (std::abs(AngleX(j) + 60) < 1) reachedAt = i;
    }
    ASSERT_GT(reachedAt, 0) << "still at " << AngleX(j) << " degrees after 1 s";
    EXPECT_LT(Seconds(reachedAt), 1.0f);
    // Held for two more seconds with gravity pulling it down (0.2 degrees of sag).
    float worst = 0;
    // Gravity's torque at 60 degrees is about 3.4 N*m, and against a spring of 1000 that is 0.0034
    // rad, or 0.19 degrees. This lies between the two bounds checked after the loop.
    for (int i = 0; i < 100; ++i) {
        Step();
        worst = std::max(worst, std::abs(AngleX(j) + 60));
    }
    EXPECT_LT(worst, 1.0f);
    EXPECT_GT(worst, 0.01f); // gravity does act on it
    EXPECT_LT(j->GetAnchorGap(), 1e-3f);
}

TEST_F(LimbTest, SpringZeroGoesLimpLikeAnUndrivenJoint) {
    ConfigurableJoint* driven = MakeLimb("Driven", 0, 1000, 50);
    driven->SetTargetRotation(TargetX(60));
    Step(50);
    ASSERT_NEAR(AngleX(driven), -60, 1);
    ConfigurableJoint* free = MakeLimb("Free", 2, 0, 0);
    free->GetTransform()->SetRotation(driven->GetTransform()->GetRotation());
    // The limb's origin is its centre, 0.2 m from the pivot, so copying the rotation alone would
    // swing the anchor off the pivot. The position has to be copied as well, before the joint is
    // enabled again.
    free->GetTransform()->SetPosition(driven->GetTransform()->GetPosition() + glm::vec3(2, 0, 0));
    free->SetEnabled(false);
    free->SetEnabled(true); // rest pose taken here, at -60 degrees
    // Both limbs must start from rest in the same pose, or their later motion could not be
    // compared.
    free->GetSceneObject()->GetComponent<Rigidbody>()->SetAngularVelocity(glm::vec3(0.0f));
    driven->GetSceneObject()->GetComponent<Rigidbody>()->SetAngularVelocity(glm::vec3(0.0f));
    // The 60 degree target stays set; with spring and damper both 0 it no longer produces any
    // torque.
    driven->SetAngularXDrive({0, 0, INFINITY});
    float lowest = 0;
    for (int i = 0; i < 40; ++i) {
        Step();
        lowest = std::max(lowest, AngleX(driven));
    }
    EXPECT_GT(lowest, -5.0f) << "the limp limb swings down through hanging";
    // Same motion as the joint without a drive.
    glm::quat a = driven->GetTransform()->GetRotation(), b = free->GetTransform()->GetRotation();
    // The absolute value accepts q and -q as equal. The dot product is the cosine of half the
    // angle between the poses, so 1e-4 allows about 1.6 degrees.
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-4f);
}

TEST_F(LimbTest, VeryStiffDrivesStayStableAtFiftyHertz) {
    // Explicit integration of spring 100,000 on this limb would blow up in one step.
    for (float spring : {1000.0f, 100000.0f}) {
        // Damper and angular drag are both 0 here, so neither setting helps the limb to settle.
        ConfigurableJoint* j = MakeLimb("Stiff" + std::to_string(int(spring)), spring / 1000, spring, 0);
        j->SetTargetRotation(TargetX(-90));
        float worst = 0;
        for (int i = 0; i < 100; ++i) {
            Step();
            // The first 26 steps are left out as time to reach the target. At 90 degrees gravity's
            // torque is 3.92 N*m, so the softer spring should sag by only about 0.22 degrees.
            if (i > 25) worst = std::max(worst, std::abs(AngleX(j) - 90));
        }
        EXPECT_LT(worst, 2.0f) << "spring " << spring;
        EXPECT_LT(glm::length(j->GetSceneObject()->GetComponent<Rigidbody>()->GetAngularVelocity()), 1.0f) << "spring " << spring;
        DestroyImmediate(j->GetSceneObject());
    }
}

TEST_F(LimbTest, MaximumForceCapsTheDriveTorque) {
    // Holding 60 degrees needs 2 * 9.81 * 0.2 * sin 60 = 3.4 N*m; a 2 N*m
    // drive settles where gravity's torque is 2: asin(2 / 3.92) = 30.7 degrees.
    ConfigurableJoint* weak = MakeLimb("Weak", 0, 1000, 50, 2.0f);
    // A cap of 5 N*m is above the 3.4 needed, so this limb reaches the target under the same load.
    ConfigurableJoint* strong = MakeLimb("Strong", 2, 1000, 50, 5.0f);
    for (ConfigurableJoint* j : {weak, strong}) {
        j->GetSceneObject()->GetComponent<Rigidbody>()->SetAngularDrag(5); // let the saturated one settle
        j->SetTargetRotation(TargetX(60));
    }
    Step(250);
    EXPECT_NEAR(AngleX(weak), -30.7f, 1.5f);
    EXPECT_NEAR(AngleX(strong), -60.0f, 1.0f);
}

TEST_F(LimbTest, TargetRotationIsKeptExactlyAsWritten) {
    ConfigurableJoint* j = MakeLimb("Limb", 0, 1000, 50);
    glm::quat raw(1.0f, 1.7f, 0.0f, 0.0f); // w, x: what the stand-up code writes (not unit)
    j->SetTargetRotation(raw);
    glm::quat back = j->GetTargetRotation();
    // The comparison is exact on purpose: a setter that normalised would return about 0.862 for x
    // and 0.507 for w.
    EXPECT_EQ(back.x, 1.7f);
    EXPECT_EQ(back.w, 1.0f);
    // Reading, adding and writing back works only on raw values, because the same 0.07 added to a
    // normalised x would be a different turn.
    back.x += 0.07f;
    j->SetTargetRotation(back);
    EXPECT_EQ(j->GetTargetRotation().x, back.x);
    Step(75);
    // The solver used the normalised value: 2 * atan(1.77) = 121 degrees.
    EXPECT_NEAR(AngleX(j), -2 * std::atan(back.x) * 180 / Pi, 1.5f);
    // A copy keeps the raw value too.
    SceneObject* copy = Instantiate(*j->GetSceneObject());
    // The copy is made after the solver has run, so it also shows that stepping leaves the stored
    // value alone.
    EXPECT_EQ(copy->GetComponent<ConfigurableJoint>()->GetTargetRotation().x, back.x);
    EXPECT_EQ(copy->GetComponent<ConfigurableJoint>()->GetTargetRotation().w, 1.0f);
}

TEST_F(LimbTest, TwistLimitStopsTheDrive) {
    ConfigurableJoint* j = MakeLimb("Limb", 0, 1000, 50);
    j->SetAngularXMotion(ConfigurableJointMotion::Limited);
    // The limits are symmetric, so the test does not depend on which of the two stops a negative
    // turn.
    j->SetLowAngularXLimit({-30});
    j->SetHighAngularXLimit({30});
    j->SetTargetRotation(TargetX(80)); // wants -80
    Step(100);
    EXPECT_NEAR(AngleX(j), -30.0f, 1.5f);
}

TEST_F(LimbTest, SwingDriveAndConeLimit) {
    ConfigurableJoint* j = MakeLimb("Limb", 0, 0, 0);
    // These calls replace the locks set by MakeLimb; a locked axis could not follow the swing
    // drive.
    j->SetAngularYMotion(ConfigurableJointMotion::Limited);
    j->SetAngularZMotion(ConfigurableJointMotion::Limited);
    j->SetAngularYLimit({45});
    // The Z limit differs from the Y limit so that mixing them up shows: the second target would
    // then stop near -45 instead of -20. The first target, 15 degrees, lies inside the limit and
    // tests the drive alone.
    j->SetAngularZLimit({20});
    j->SetAngularYZDrive({1000, 50, INFINITY});
    j->SetTargetRotation(glm::angleAxis(15 * Pi / 180, glm::vec3(0, 0, 1)));
    Step(50);
    glm::quat q = j->GetTransform()->GetRotation();
    EXPECT_NEAR(2 * std::atan2(q.z, q.w) * 180 / Pi, -15.0f, 1.0f);
    j->SetTargetRotation(glm::angleAxis(60 * Pi / 180, glm::vec3(0, 0, 1)));
    Step(50);
    q = j->GetTransform()->GetRotation();
    EXPECT_NEAR(2 * std::atan2(q.z, q.w) * 180 / Pi, -20.0f, 1.5f); // the Z limit holds
}

// Adds nothing to the fixture and only gives the weld tests a suite name of their own.
class WeldTest : public PhysicsFixture {};

TEST_F(WeldTest, FixedJointAddedAtRunTimeKeepsTheCurrentRelativePose) {
    Floor();
    SceneObject* arm = Box("Forearm", glm::vec3(0, 1, 0), glm::vec3(0.3f, 0.08f, 0.08f), 2);
    SceneObject* knife = Box("Knife", glm::vec3(0.25f, 1.05f, 0), glm::vec3(0.2f, 0.02f, 0.04f), 0.3f);
    knife->GetTransform()->SetRotation(glm::angleAxis(0.4f, glm::vec3(0, 0, 1)));
    auto* armBody = arm->GetComponent<Rigidbody>();
    armBody->SetUseGravity(false);
    knife->GetComponent<Rigidbody>()->SetUseGravity(false);
    Step();
    // The knife's pose in the arm's frame is taken before the weld exists, so it is the pose the
    // joint has to keep.
    glm::mat4 rel = arm->GetTransform()->WorldToLocalMatrix() * knife->GetTransform()->LocalToWorldMatrix();
    auto* weld = knife->AddComponent<FixedJoint>();
    weld->SetConnectedBody(armBody);
    for (int i = 0; i < 60; ++i) {
        // Six impulses, at steps 0, 10 and so on up to 50, act at a fixed world point that starts
        // at the arm's end. Being off centre, they spin the pair as well as push it.
        if (i % 10 == 0) armBody->AddForceAtPosition({0, 3, 1}, glm::vec3(-0.15f, 1, 0), ForceMode::Impulse);
        Step();
    }
    glm::mat4 now = arm->GetTransform()->WorldToLocalMatrix() * knife->GetTransform()->LocalToWorldMatrix();
    EXPECT_LT(glm::length(glm::vec3(now[3]) - glm::vec3(rel[3])), 0.005f);
    // Nothing here is scaled, so the columns are unit axes and 0.999 allows each to tilt by about
    // 2.6 degrees.
    for (int c = 0; c < 3; ++c) EXPECT_GT(glm::dot(glm::vec3(now[c]), glm::vec3(rel[c])), 0.999f);
    EXPECT_GT(glm::length(arm->GetTransform()->GetPosition() - glm::vec3(0, 1, 0)), 0.5f); // it did move
}

TEST_F(WeldTest, JointToADestroyedBodyHoldsToTheWorld) {
    SceneObject* a = Box("A", glm::vec3(0, 3, 0), glm::vec3(0.2f), 1);
    SceneObject* b = Box("B", glm::vec3(0, 3.3f, 0), glm::vec3(0.2f), 1);
    b->GetComponent<Rigidbody>()->SetIsKinematic(true);
    auto* j = a->AddComponent<FixedJoint>();
    j->SetConnectedBody(b->GetComponent<Rigidbody>());
    Step(10);
    EXPECT_NEAR(a->GetTransform()->GetPosition().y, 3.0f, 0.01f);
    Destroy(b);
    // Ten steps are 0.2 s, in which a free box would drop about 0.2 m, ten times the tolerance
    // below.
    Step(10);
    EXPECT_EQ(j->GetConnectedBody(), nullptr);
    EXPECT_NEAR(a->GetTransform()->GetPosition().y, 3.0f, 0.02f);
}

TEST_F(WeldTest, BreakForceDestroysTheJoint) {
    SceneObject* a = Box("A", glm::vec3(0, 3, 0), glm::vec3(0.2f), 1);
    auto* j = a->AddComponent<FixedJoint>();
    j->SetBreakForce(50); // N; gravity alone needs 9.8
    Step(5);
    EXPECT_FALSE(j->IsDestroyed());
    a->GetComponent<Rigidbody>()->AddForce({0, 0, 10}, ForceMode::Impulse); // 500 N over a step
    Step(2);
    // The joint is looked up through its object because the one j points to should be destroyed by
    // now.
    EXPECT_TRUE(a->GetComponent<FixedJoint>() == nullptr);
    Step(10);
    // Falling for 0.2 s takes the box down about 0.2 m, to roughly y 2.8.
    EXPECT_LT(a->GetTransform()->GetPosition().y, 2.9f); // falls free
}

} // namespace
} // namespace physics_test
