// A fighter whose opponent got behind it turns round to face it (yaw is
// frozen, so only half turns), after _turnAroundDelay, and walks on towards it.
#include "FighterFixture.h"

#include "engine/physics/Joint.h"

namespace {

class TurnAroundTest : public FighterFixture {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Runtime().Tick(1.0 / 60.0);
    }
    /// A look target at (x, z) in the arena, at chest height.
    engine::Transform* Target(float x, float z) {
        engine::Transform* t = engine::SceneObject::Create("Opponent")->GetTransform();
        t->SetPosition({x, 1.3f, z});
        ragdoll->LookTarget = t;
        return t;
    }
    float Facing(engine::Transform* target) const {
        glm::vec3 to = target->GetPosition() - character->CenterPoint()->GetPosition();
        return glm::dot(glm::normalize(character->CurrentForward()), glm::normalize(glm::vec3(to.x, 0, to.z)));
    }
    double LargestGap() const {
        double gap = 0;
        for (auto* joint : character->GetSceneObject()->GetComponentsInChildren<engine::ConfigurableJoint>())
            if (joint->GetConnectedBody()) gap = std::max(gap, static_cast<double>(joint->GetAnchorGap()));
        return gap;
    }
};

TEST_F(TurnAroundTest, AnOpponentBehindIsFacedAfterTheDelayAndTheFighterWalksTowardsIt) {
    ASSERT_TRUE(Spawn());
    ragdoll->_turnAroundDelay = 0.3f;
    Frames(30);
    engine::Transform* opponent = Target(0, -3); // the fighter faces +z
    ASSERT_LT(Facing(opponent), -0.9f);
    Frames(12); // 0.2 s: not yet
    EXPECT_EQ(ragdoll->TurnsAround(), 0);
    Frames(12);
    EXPECT_EQ(ragdoll->TurnsAround(), 1);
    EXPECT_GT(Facing(opponent), 0.9f);
    Frames(60);
    EXPECT_EQ(ragdoll->TurnsAround(), 1); // it stays turned
    EXPECT_FALSE(ragdoll->IsFall());
    EXPECT_LT(LargestGap(), 0.02);
    // Upright in the turned pose: the upper body's joint to the world holds it.
    EXPECT_GT(character->CenterPoint()->Up().y, 0.95f);

    // Steering forwards now walks at the opponent.
    float before = character->CenterPoint()->GetPosition().z;
    for (int i = 0; i < 120; ++i) {
        ragdoll->IdleForce(character->CurrentForward() * (1.0f / 60.0f));
        Frames(1);
    }
    EXPECT_LT(character->CenterPoint()->GetPosition().z, before - 0.5f);
    EXPECT_FALSE(ragdoll->IsFall());
}

TEST_F(TurnAroundTest, ATargetAheadOrBesideOrAFighterThatMustNotTurnStaysAsItIs) {
    ASSERT_TRUE(Spawn());
    ragdoll->_turnAroundDelay = 0.3f;
    Target(0, 3);
    Frames(60);
    Target(1.5f, 0.05f); // level with it, to one side
    Frames(60);
    EXPECT_EQ(ragdoll->TurnsAround(), 0);
    ragdoll->_turnAroundDelay = -1; // the designer's "never"
    Target(0, -3);
    Frames(60);
    EXPECT_EQ(ragdoll->TurnsAround(), 0);
}

TEST_F(TurnAroundTest, AKnockedOutFighterTurnsOnlyOnceItIsBackOnItsFeet) {
    ASSERT_TRUE(Spawn());
    ragdoll->_turnAroundDelay = 0.3f;
    Frames(30);
    ragdoll->SetActiveRagdoll(true, true); // limp for _fallDuration (1 s)
    engine::Transform* opponent = Target(0, -3);
    Frames(50);
    EXPECT_EQ(ragdoll->TurnsAround(), 0);
    Frames(120);
    EXPECT_EQ(ragdoll->TurnsAround(), 1);
    EXPECT_GT(Facing(opponent), 0.9f);
}

} // namespace
