// The balance, the gait, knock-outs, death and the rifle pose of the
// fighter from data/. Balance and gait cases hold the body still (kinematic
// parts placed by hand) so that each flag and amount can be checked exactly.
#include "FighterFixture.h"

#include "engine/log/Log.h"
#include "engine/physics/Physics.h"

#include <nlohmann/json.hpp>

namespace {

// The tests address parts by their index in _jointParts: 0 is the upper body (the main body), 1
// the pelvis, 2 and 3 arm joints, 4 to 6 the right hip, knee and foot, 7 and 9 the left hip and
// foot, 10 and 11 further arm parts. Reordering that list in the fighter's data breaks these
// cases.
class RagdollTest : public FighterFixture {
protected:
    /// Every part kinematic: nothing moves unless a test moves it.
    void Freeze() {
        // A kinematic body ignores forces and joint drives, yet the controller still writes its
        // flags and joint targets, which is what the frozen cases read.
        for (auto* body : character->GetSceneObject()->GetComponentsInChildren<engine::Rigidbody>()) body->SetIsKinematic(true);
    }
    /// Moves every part but the feet by dz along the facing, and the feet to r and l.
    void Pose(float dz, float r = 0, float l = 0) {
        for (size_t i = 0; i < ragdoll->_jointParts.size(); ++i) {
            engine::Transform* t = ragdoll->_jointParts[i]->GetTransform();
            glm::vec3 p = t->GetLocalPosition();
            // Index 6 is the right foot and 9 the left. Only the local z is replaced, so a part
            // keeps its height and its place to the side, and dz against r and l is the centre's
            // lead over the feet.
            p.z = i == 6 ? r : i == 9 ? l : dz;
            t->SetLocalPosition(p);
        }
    }
    // This is the raw x component of the target quaternion, not an angle; the amounts in the gait
    // and arm checks are in the same unit.
    float TargetX(int index) const { return JointOf(index)->GetTargetRotation().x; }
    void SetTargetX(int index, float x) {
        glm::quat q = JointOf(index)->GetTargetRotation();
        // The quaternion is not normalised again, so the other three components stay exactly as
        // they were.
        q.x = x;
        JointOf(index)->SetTargetRotation(q);
    }
    /// One frame holding exactly one physics step.
    void Step(int n = 1) {
        // Frames are a sixtieth of a second and do not line up with the physics steps. Ticking by
        // the fixed step itself lets a test count the gait's per-step amounts exactly.
        for (int i = 0; i < n; ++i) Runtime().Tick(engine::Time::FixedDeltaTime());
    }
};

TEST_F(RagdollTest, SetUpSavesTheRestPoseFreezesTheUpperBodyAndSeparatesArmsFromLegs) {
    ASSERT_TRUE(Place());
    level->Initialize();
    const auto& saved = ragdoll->PartSavedInfos();
    // One saved entry for each part, in the same order, so an index means the same part in both
    // lists.
    ASSERT_EQ(saved.size(), ragdoll->_jointParts.size());
    for (size_t i = 0; i < saved.size(); ++i) {
        engine::ConfigurableJoint* joint = ragdoll->_jointParts[i]->ConfigurableJoint();
        EXPECT_EQ(saved[i].TargetRotation, joint->GetTargetRotation()) << i;
        EXPECT_EQ(saved[i].AngularXDrive, joint->GetAngularXDrive()) << i;
        EXPECT_EQ(saved[i].AngularYZDrive, joint->GetAngularYZDrive()) << i;
    }
    // The fighter faces +z: its own axes are the world's.
    auto frozen = ragdoll->_constraints;
    EXPECT_TRUE(engine::HasFlags(frozen, engine::RigidbodyConstraints::FreezeRotationY)); // yaw: it faces along its line
    EXPECT_EQ(ragdoll->_jointParts[0]->Rigidbody()->GetConstraints(), frozen);
    EXPECT_EQ(ragdoll->_jointParts[1]->Rigidbody()->GetConstraints(), frozen);
    // Only the upper body and the pelvis carry the freeze flags; a limb such as part 2 turns
    // freely.
    EXPECT_EQ(ragdoll->_jointParts[2]->Rigidbody()->GetConstraints(), engine::RigidbodyConstraints::None);
    EXPECT_EQ(ragdoll->MainBody(), ragdoll->_jointParts[0]->Rigidbody());
    // Each arm part ignores the leg on its own side, 10 with 4 and 11 with 7, while the crossed
    // pair 10 and 7 still collides.
    EXPECT_TRUE(engine::Physics::GetIgnoreCollision(ragdoll->_jointParts[10]->Colliders()[0], ragdoll->_jointParts[4]->Colliders()[0]));
    EXPECT_TRUE(engine::Physics::GetIgnoreCollision(ragdoll->_jointParts[11]->Colliders()[0], ragdoll->_jointParts[7]->Colliders()[0]));
    EXPECT_FALSE(engine::Physics::GetIgnoreCollision(ragdoll->_jointParts[10]->Colliders()[0], ragdoll->_jointParts[7]->Colliders()[0]));
}

TEST_F(RagdollTest, TheFreezeFlagsTurnWithAFighterFacingAlongX) {
    using C = engine::RigidbodyConstraints;
    for (float yaw : {90.0f, -90.0f, 180.0f}) {
        ASSERT_TRUE(Place());
        // The turn has to come before Initialize, which works out the flags for the direction the
        // fighter faces at that moment.
        character->GetTransform()->SetRotation(engine::EulerToQuat({0, yaw, 0}));
        ragdoll->_constraints = C::FreezeRotationY | C::FreezeRotationZ | C::FreezePositionX;
        level->Initialize();
        // The flags are written for a fighter facing along z. A quarter turn either way swaps x
        // and z, so FreezeRotationZ becomes FreezeRotationX and FreezePositionX becomes
        // FreezePositionZ; y stays. A half turn maps each axis onto itself and changes nothing.
        C expected = yaw == 180.0f ? ragdoll->_constraints : C::FreezeRotationY | C::FreezeRotationX | C::FreezePositionZ;
        EXPECT_EQ(ragdoll->_jointParts[0]->Rigidbody()->GetConstraints(), expected) << yaw;
        EXPECT_EQ(ragdoll->_jointParts[1]->Rigidbody()->GetConstraints(), expected) << yaw;
    }
}

TEST_F(RagdollTest, TheCentreOfMassWeighsThePartsJointPositionsByMass) {
    ASSERT_TRUE(Spawn());
    // With the parts held still, the positions summed below are the ones the controller used in
    // its last update.
    Freeze();
    Frames(1);
    glm::vec3 sum(0);
    float mass = 0;
    for (int i = 0; i < 12; ++i) {
        float m = ragdoll->_jointParts[i]->Rigidbody()->GetMass();
        sum += ragdoll->_jointParts[i]->GetTransform()->GetPosition() * m;
        mass += m;
    }
    EXPECT_NEAR(glm::distance(ragdoll->CenterOfMass(), sum / mass), 0, 1e-5f);
    // The marker object must follow the computed centre, not just the value the getter returns.
    EXPECT_NEAR(glm::distance(ragdoll->_comPoint->GetPosition(), sum / mass), 0, 1e-5f);
}

TEST_F(RagdollTest, LevelWithTheFeetNeitherWalksAndTheRootLeansBackUpright) {
    ASSERT_TRUE(Spawn());
    Freeze();
    Pose(0); // the rest pose: every part exactly at depth 0
    // The root starts well off upright so that its return can be seen.
    SetTargetX(0, 0.3f);
    Frames(60);
    EXPECT_FALSE(ragdoll->IsWalkingForward());
    EXPECT_FALSE(ragdoll->IsWalkingBackward());
    EXPECT_FALSE(ragdoll->IsStepRight() || ragdoll->IsStepLeft());
    // The lean must come back within a second to less than 0.01 without swinging past zero to the
    // other side.
    EXPECT_GE(TargetX(0), 0);
    EXPECT_LT(TargetX(0), 0.01f);
}

struct BalanceCase {
    /// The centre's lead over both feet: dz m plus this many _fallFactor.
    float dz, fallFactors;
    // Falling is apart from the direction: a falling fighter still reports which way it walks.
    bool forward, backward, falling;
};

class RagdollBalance : public RagdollTest, public ::testing::WithParamInterface<BalanceCase> {};

TEST_P(RagdollBalance, TheCentreAgainstBothFeetDecidesTheWalkAndTheFall) {
    const BalanceCase& c = GetParam();
    ASSERT_TRUE(Spawn());
    Freeze();
    // The threshold is the fighter's own and is known only after Spawn, so cases give their lead
    // relative to it. With -0.15 and -1 the centre is _fallFactor + 0.15 m behind the feet, short
    // of the backward limit of _fallFactor + 0.2; with -0.25 it is past it.
    Pose(c.dz + c.fallFactors * ragdoll->_fallFactor);
    // One frame is shorter than a physics step and may hold none; two frames, 0.033 s, hold at
    // least one step of 0.02 s.
    Frames(2);
    EXPECT_EQ(ragdoll->IsWalkingForward(), c.forward);
    EXPECT_EQ(ragdoll->IsWalkingBackward(), c.backward);
    EXPECT_EQ(ragdoll->IsFalling(), c.falling);
    engine::ConfigurableJoint* body = JointOf(1);
    // A fall slackens the waist completely, springs and damper alike; otherwise its drives keep
    // their full values.
    EXPECT_EQ(body->GetAngularXDrive().positionSpring, c.falling ? 0 : 1000);
    EXPECT_EQ(body->GetAngularYZDrive().positionSpring, c.falling ? 0 : 300);
    EXPECT_EQ(body->GetAngularYZDrive().positionDamper, c.falling ? 0 : 100);
}

// Falling forwards past _fallFactor ahead of both feet, backwards past
// _fallFactor + 0.2 m behind them.
INSTANTIATE_TEST_SUITE_P(Cases, RagdollBalance,
                         ::testing::Values(BalanceCase{0.1f, 0, true, false, false}, BalanceCase{-0.1f, 0, false, true, false},
                                           BalanceCase{0.05f, 1, true, false, true}, BalanceCase{-0.15f, -1, false, true, false},
                                           BalanceCase{-0.25f, -1, false, true, true}));

TEST_F(RagdollTest, WalkingBackLeansTheRootTowardsMinusPointOne) {
    ASSERT_TRUE(Spawn());
    Freeze();
    Pose(-0.1f);
    // The lean approaches its goal gradually, so the test gives it two seconds before comparing.
    Frames(120);
    EXPECT_NEAR(TargetX(0), -0.1f, 0.01f);
}

TEST_F(RagdollTest, WalkingForwardsTheRearFootStepsFirstByTheGaitsAmounts) {
    ASSERT_TRUE(Spawn());
    Freeze();
    Pose(0.2f, -0.05f, 0.05f); // ahead of both feet, the right one behind
    const float hip = TargetX(4), knee = TargetX(5), otherHip = TargetX(7); // the rest pose
    Step(); // the balance sees it and the gait takes its first step
    EXPECT_TRUE(ragdoll->IsStepRight());
    EXPECT_FALSE(ragdoll->IsStepLeft());
    // The amounts are added to the current target in each physics step, so after a single step
    // they show once: 0.07 on the hip and 0.08 off the knee.
    EXPECT_FLOAT_EQ(TargetX(4), hip + 0.07f);
    EXPECT_NEAR(TargetX(5), knee - 0.08f, 1e-5f);
    EXPECT_LT(TargetX(7), otherHip); // the other hip pushes back
    // The step lasts _timeStep, then the left one follows.
    int steps = static_cast<int>(ragdoll->_timeStep / engine::Time::FixedDeltaTime());
    // The step that started the right leg was already run above, so this many more carry it past
    // the end of its time.
    Step(steps);
    EXPECT_FALSE(ragdoll->IsStepRight());
    EXPECT_TRUE(ragdoll->IsStepLeft());
    // One more than before, as no separate first step precedes this call.
    Step(steps + 1);
    EXPECT_TRUE(ragdoll->IsStepRight());
}

TEST_F(RagdollTest, WalkingBackTheFrontFootStepsFirstBendingOnlyItsKnee) {
    ASSERT_TRUE(Spawn());
    Freeze();
    Pose(-0.2f, 0.05f, -0.05f); // behind both feet, the right one in front
    const float hip = TargetX(4), knee = TargetX(5), otherHip = TargetX(7);
    Step();
    EXPECT_TRUE(ragdoll->IsStepRight());
    // Walking back leaves the stepping hip alone; the knee bends by 0.12 instead of 0.08, and the
    // other hip pushes the opposite way from walking forwards.
    EXPECT_FLOAT_EQ(TargetX(4), hip);
    EXPECT_NEAR(TargetX(5), knee - 0.12f, 1e-5f);
    EXPECT_GT(TargetX(7), otherHip);
}

TEST_F(RagdollTest, FallingMakesTheStepsFiveTimesLarger) {
    ASSERT_TRUE(Spawn());
    Freeze();
    // The lead is 0.1 m past the forward limit, and the right foot is the rear one, so it steps
    // first.
    Pose(ragdoll->_fallFactor + 0.1f, -0.05f, 0.05f);
    const float hip = TargetX(4);
    Step();
    ASSERT_TRUE(ragdoll->IsFalling());
    // Five times the usual 0.07.
    EXPECT_FLOAT_EQ(TargetX(4), hip + 0.35f);
}

TEST_F(RagdollTest, ASunkBodyGoesLimpAtTheWaistAndBendsAnArmToGetUp) {
    ASSERT_TRUE(Spawn());
    Freeze();
    Pose(0.1f);
    engine::Transform* pelvis = ragdoll->_jointParts[1]->GetTransform();
    // The upper body stays at 1.30, so the pelvis is only 0.15 m below it, which counts as sunk.
    pelvis->SetLocalPosition({0, 1.15f, 0.1f}); // within 0.2 m of the upper body's 1.30
    Frames(40);
    EXPECT_TRUE(ragdoll->IsFall());
    EXPECT_EQ(JointOf(1)->GetAngularXDrive().positionSpring, 0);
    EXPECT_EQ(JointOf(3)->GetAngularXDrive().positionSpring, 320);
    // The arm moves 0.07 (up) or 0.09 (down) per sixtieth of a second, in physics steps.
    const float perStep = 60 * engine::Time::FixedDeltaTime();
    // The arm stops at the first step that reaches 1.7, so it can overshoot by less than one
    // step's amount: with steps of 0.02 s that is 0.07 * 1.2 = 0.084.
    EXPECT_GE(TargetX(3), 1.7f);
    EXPECT_LT(TargetX(3), 1.7f + 0.07f * perStep);
    // With the body behind the feet the arm swings the other way. At 0.09 per sixtieth it covers
    // the roughly 3.5 from one end to the other in about 39 frames, well within the 60 given.
    Pose(-0.1f);
    pelvis->SetLocalPosition({0, 1.15f, -0.1f});
    Frames(60);
    EXPECT_LE(TargetX(3), -1.7f);
    EXPECT_GT(TargetX(3), -1.7f - 0.09f * perStep);
}

TEST_F(RagdollTest, TheMainBodyFallsAtTheFixedSpeedAndRisesFreely) {
    ASSERT_TRUE(Spawn());
    engine::Rigidbody* main = ragdoll->MainBody();
    main->SetVelocity({0.2f, -3, 0});
    Step(); // capped before the step, which adds at most one step of gravity
    // Gravity acts after the cap, so the speed may exceed it by 9.81 * 0.02, about 0.2 m/s; the
    // last term is rounding slack.
    EXPECT_GE(main->GetVelocity().y, -ragdoll->_yDownVelocity - 9.81f * engine::Time::FixedDeltaTime() - 1e-3f);
    // The cap is for falling only: an upward speed loses no more than gravity takes.
    main->SetVelocity({0, 2, 0});
    Step();
    EXPECT_GT(main->GetVelocity().y, 0);
}

TEST_F(RagdollTest, SteeringPushesTheMainBodyAndTheStandUpPushWaitsForAFall) {
    ASSERT_TRUE(Spawn());
    engine::Rigidbody* main = ragdoll->MainBody();
    glm::vec3 before = main->GetVelocity();
    ragdoll->IdleForce({0, 0, 0.02f});
    // The push acts as an impulse: the velocity changes at once, without a physics step, by the
    // impulse over the mass.
    EXPECT_NEAR(main->GetVelocity().z - before.z, 0.02f * ragdoll->_idleForce / main->GetMass(), 1e-5f);
    before = main->GetVelocity();
    ragdoll->StandUpForce({0, 1, 0});
    // The fighter is on its feet, so the call must leave the velocity untouched, not merely small.
    EXPECT_EQ(main->GetVelocity(), before);
}

struct KnockCase {
    float force, multiplier;
    bool knocksOut;
};

class RagdollKnockOut : public RagdollTest, public ::testing::WithParamInterface<KnockCase> {};

TEST_P(RagdollKnockOut, AHitOfTheLevelsMinForceOrMoreGoesLimp) {
    // The level's threshold is set to 50, the number the cases are built around.
    ASSERT_TRUE(Spawn("Fighters/PlayerFighter", 50));
    glm::quat knee = JointOf(5)->GetTargetRotation();
    // The hit is accepted whether or not it knocks the fighter out; the strength decides only
    // about the ragdoll.
    ASSERT_TRUE(health->TryDamage(Hit(GetParam().force, GetParam().multiplier, 1)));
    EXPECT_EQ(ragdoll->IsRagdollActive(), GetParam().knocksOut);
    // A limp body has its drives at 25. A weaker hit must not leave them all there.
    EXPECT_EQ(AllDrivesAt(25), GetParam().knocksOut);
    EXPECT_EQ(JointOf(5)->GetTargetRotation(), knee); // targets are left as they are
}

// Force times multiplier is held against 50, and equality counts: 25 * 2 knocks out, 100 * 0.49 =
// 49 does not, although its force alone would.
INSTANTIATE_TEST_SUITE_P(Cases, RagdollKnockOut,
                         ::testing::Values(KnockCase{50, 1, true}, KnockCase{49.99f, 1, false}, KnockCase{25, 2, true},
                                           KnockCase{100, 0.49f, false}, KnockCase{0, 0, false}));

TEST_F(RagdollTest, AfterTheFallDurationTheSavedPoseAndDrivesComeBack) {
    ASSERT_TRUE(Spawn());
    SetTargetX(0, 0.05f); // the balance moves the root; the saved pose wins
    ASSERT_TRUE(health->TryDamage(Hit(60, 1, 1)));
    // The checks sit 0.05 s before and 0.05 s after the recovery is due, so they pin its time and
    // not just that it happens.
    Seconds(ragdoll->_fallDuration - 0.05);
    EXPECT_TRUE(ragdoll->IsRagdollActive());
    Seconds(0.1);
    EXPECT_FALSE(ragdoll->IsRagdollActive());
    const auto& saved = ragdoll->PartSavedInfos();
    for (size_t i = 2; i < saved.size(); ++i) {
        if (i == 3) continue; // 0, 1 and 3 belong to the balance again (3 helps it up)
        engine::ConfigurableJoint* joint = ragdoll->_jointParts[i]->ConfigurableJoint();
        EXPECT_EQ(joint->GetAngularXDrive(), saved[i].AngularXDrive) << i;
        EXPECT_EQ(joint->GetAngularYZDrive(), saved[i].AngularYZDrive) << i;
    }
    EXPECT_EQ(JointOf(0)->GetAngularXDrive(), saved[0].AngularXDrive);
}

TEST_F(RagdollTest, ASecondStrongHitRestartsTheWholeKnockOut) {
    ASSERT_TRUE(Spawn());
    ASSERT_TRUE(health->TryDamage(Hit(60, 1, 1)));
    Seconds(0.8);
    ASSERT_TRUE(health->TryDamage(Hit(60, 1, 1)));
    // The first knock-out would have ended at 1 s. The hit at 0.8 s moves the end to 1.8 s, so the
    // fighter is still limp at 1.75 s and up again at 1.85 s.
    Seconds(0.95); // 1.75 s after the first
    EXPECT_TRUE(ragdoll->IsRagdollActive());
    Seconds(0.1);
    EXPECT_FALSE(ragdoll->IsRagdollActive());
}

TEST_F(RagdollTest, DeathCancelsAPendingRecovery) {
    ASSERT_TRUE(Spawn());
    ASSERT_TRUE(health->TryDamage(Hit(60, 1, 1)));
    Seconds(0.3);
    ragdoll->Kill(); // straight to the ragdoll, as the level's test key does
    // The recovery from the hit was due 0.7 s from here, so two seconds would let it fire if it
    // were still pending.
    Seconds(2);
    EXPECT_TRUE(ragdoll->IsKilled());
    EXPECT_TRUE(ragdoll->IsRagdollActive());
    EXPECT_TRUE(AllDrivesAt(25));
    EXPECT_FALSE(ragdoll->IsEnabled());
    // Death frees the pelvis but leaves the upper body's freeze flags on.
    EXPECT_EQ(ragdoll->_jointParts[1]->Rigidbody()->GetConstraints(), engine::RigidbodyConstraints::None);
    EXPECT_NE(ragdoll->_jointParts[0]->Rigidbody()->GetConstraints(), engine::RigidbodyConstraints::None);
    // Nothing brings a corpse's drives back.
    ragdoll->SwitchAvailability(true, true);
    // Asking for the ragdoll to end must have no effect after death, or the corpse would stiffen.
    ragdoll->SetActiveRagdoll(false, false);
    EXPECT_TRUE(AllDrivesAt(25));
}

TEST_F(RagdollTest, AKillingHitLeavesTheBodyLimpForGood) {
    ASSERT_TRUE(Spawn());
    int killed = 0;
    // Counting the calls, rather than setting a flag, shows that the event fires exactly once.
    character->OnKilled().Add(this, [&](CharacterBase*) { ++killed; });
    ASSERT_TRUE(health->TryDamage(Hit(60, 1, 10, "Head")));
    Seconds(3);
    EXPECT_EQ(killed, 1);
    EXPECT_TRUE(AllDrivesAt(25));
    EXPECT_FALSE(ragdoll->IsEnabled());
    EXPECT_FALSE(health->TryDamage(Hit(60, 1, 1)));
}

TEST_F(RagdollTest, TheRiflePoseSurvivesTheEndOfAnAttackAndOfAKnockOut) {
    ASSERT_TRUE(Spawn());
    // Taken before the rifle is picked up, since dropping it must bring back exactly these values.
    engine::JointDrive armX = JointOf(2)->GetAngularXDrive();
    glm::quat arm = JointOf(2)->GetTargetRotation();
    character->SwitchRifle(true);
    EXPECT_FLOAT_EQ(TargetX(2), 0.5f);
    EXPECT_FLOAT_EQ(TargetX(10), 0.2f);
    EXPECT_EQ(JointOf(2)->GetAngularXDrive().positionSpring, 100);
    EXPECT_EQ(JointOf(10)->GetAngularYZDrive().positionSpring, 100);
    SetTargetX(2, -0.4f); // an attack clip swings the arm
    ragdoll->SwitchAvailability(true, true); // the attack ends
    // Ending an attack puts the saved pose back, and taking the rifle has changed that pose, so
    // the arm returns to 0.5 and not to its rest.
    EXPECT_FLOAT_EQ(TargetX(2), 0.5f);
    ASSERT_TRUE(health->TryDamage(Hit(60, 1, 1)));
    // Just past the one-second knock-out, whose recovery reads the same saved pose.
    Seconds(1.1);
    EXPECT_FLOAT_EQ(TargetX(10), 0.2f);
    EXPECT_EQ(JointOf(10)->GetAngularXDrive().positionSpring, 100);
    // Dropping it restores the arm joints; the saved pose keeps the rifle's.
    character->SwitchRifle(false);
    EXPECT_EQ(JointOf(2)->GetTargetRotation(), arm);
    EXPECT_EQ(JointOf(2)->GetAngularXDrive(), armX);
    EXPECT_FLOAT_EQ(ragdoll->PartSavedInfos()[2].TargetRotation.x, 0.5f);
}

TEST_F(RagdollTest, TooFewJointPartsAreReportedAndTheBodyStaysPassive) {
    auto source = engine::Resources::LoadTemplate("Fighters/PlayerFighter");
    // The parts are removed from a copy, so the loaded template itself is not altered.
    nlohmann::json root = source->Root();
    for (auto& component : root["components"])
        if (component["type"] == "CharacterRagdollController")
            while (component["fields"]["_jointParts"].size() > 11) component["fields"]["_jointParts"].erase(11);
    engine::Template shortOne(root, "ShortFighter.json");
    auto arenaTemplate = engine::Resources::LoadTemplate("Fighters/LabArena");
    arena = engine::Instantiate(*arenaTemplate);
    level = arena->GetComponent<FighterLabLevel>();
    character = engine::Instantiate(shortOne, arena->GetTransform())->GetComponent<CharacterBase>();
    // The capture starts after the fighter is created, so the message checked below must come from
    // Initialize.
    engine::LogCapture log;
    level->Initialize();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "_jointParts has 11 parts"));
    Frames(30);
    EXPECT_FALSE(character->CharacterRagdoll()->IsWalkingForward());
    // Health does not depend on the joint parts: even a strong hit on the passive body is
    // accepted.
    EXPECT_TRUE(character->HealthComponent()->TryDamage(Hit(60, 1, 1)));
}

} // namespace
