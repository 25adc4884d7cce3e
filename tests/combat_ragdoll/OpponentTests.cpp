// What a fighter does about its opponent (LookTarget): one that got behind
// it is turned round to (yaw is frozen, so only half turns) after
// _turnAroundDelay; one it has been pressed against for _clinchSeconds is
// shoved off.
#include "FighterFixture.h"

#include "engine/physics/Joint.h"

namespace {

class FacingTest : public FighterFixture {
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

TEST_F(FacingTest, AnOpponentBehindIsFacedAfterTheDelayAndTheFighterWalksTowardsIt) {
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

TEST_F(FacingTest, ATargetAheadOrBesideOrAFighterThatMustNotTurnStaysAsItIs) {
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

TEST_F(FacingTest, AKnockedOutFighterTurnsOnlyOnceItIsBackOnItsFeet) {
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

TEST_F(FacingTest, TheHeadLooksAtTheOpponentsHead) {
    ASSERT_TRUE(Spawn());
    Frames(30);
    engine::Transform* head = character->GetTransform()->Find("Head");
    ASSERT_TRUE(head);
    // An opponent of its own size in front: the head looks straight ahead.
    Target(0, 1.5f);
    Frames(60);
    EXPECT_NEAR(head->Forward().y, 0, 0.1f);
    // One lying on the floor at its feet: it looks down at it.
    engine::Transform* down = Target(0, 1.0f);
    down->SetPosition({0, 0.1f, 1.0f});
    Frames(60);
    EXPECT_LT(head->Forward().y, -0.3f);
    EXPECT_FALSE(ragdoll->IsFall());
}

/// Two fighters of data/ facing each other along z, `gap` apart (roots), set
/// up and started as the duel does (each the other's LookTarget).
class ClinchTest : public FighterFixture {
protected:
    void Pair(float gap) {
        auto arenaTemplate = engine::Resources::LoadTemplate("Fighters/LabArena");
        auto fighterTemplate = engine::Resources::LoadTemplate("Fighters/PlayerFighter");
        ASSERT_TRUE(arenaTemplate && fighterTemplate);
        arena = engine::Instantiate(*arenaTemplate);
        level = arena->GetComponent<FighterLabLevel>();
        a = engine::Instantiate(*fighterTemplate, glm::vec3(0, 0, -gap / 2), glm::quat(1, 0, 0, 0), arena->GetTransform())
                ->GetComponent<CharacterBase>();
        b = engine::Instantiate(*fighterTemplate, glm::vec3(0, 0, gap / 2), engine::EulerToQuat({0, 180, 0}), arena->GetTransform())
                ->GetComponent<CharacterBase>();
        for (CharacterBase* c : {a, b}) {
            CharacterRagdollController* r = c->CharacterRagdoll();
            r->_clinchDistance = 0.45f;
            r->_clinchSeconds = 1;
            r->_clinchPushApart = 50;
        }
        level->Initialize();
        level->StartLevel();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Runtime().Tick(1.0 / 60.0);
    }
    /// The finger held towards the opponent on both sides, n frames.
    void Press(int n) {
        for (int i = 0; i < n; ++i) {
            for (CharacterBase* c : {a, b}) c->CharacterRagdoll()->IdleForce(c->CurrentForward() * (1.0f / 60.0f));
            Frames(1);
        }
    }
    float Gap() const {
        glm::vec3 d = a->CenterPoint()->GetPosition() - b->CenterPoint()->GetPosition();
        return std::hypot(d.x, d.z);
    }
    CharacterBase* a = nullptr;
    CharacterBase* b = nullptr;
};

TEST_F(ClinchTest, FightersPressedTogetherForTheClinchSecondsShoveEachOtherApart) {
    Pair(0.6f);
    int pressedFrames = 0;
    // Both walk into each other as the bots do; the clinch starts when their
    // roots come within 0.45 m and is broken a second later.
    for (int i = 0; i < 180 && a->CharacterRagdoll()->ClinchPushes() == 0; ++i) {
        Press(1);
        pressedFrames += Gap() < 0.45f;
    }
    ASSERT_EQ(a->CharacterRagdoll()->ClinchPushes(), 1);
    EXPECT_EQ(b->CharacterRagdoll()->ClinchPushes(), 1);
    EXPECT_GE(pressedFrames, 58); // a second of game time at least (a frame or two of slack)
    Frames(20);
    EXPECT_GT(Gap(), 0.6f);
    EXPECT_FALSE(a->CharacterRagdoll()->IsFall() || b->CharacterRagdoll()->IsFall());
    EXPECT_FALSE(a->CharacterRagdoll()->IsRagdollActive()); // a shove, not a knock-out
}

TEST_F(ClinchTest, FightersApartOrAClinchThatIsOffDoNotShove) {
    Pair(1.2f);
    Frames(120);
    EXPECT_EQ(a->CharacterRagdoll()->ClinchPushes() + b->CharacterRagdoll()->ClinchPushes(), 0);
    for (CharacterBase* c : {a, b}) c->CharacterRagdoll()->_clinchDistance = 0;
    // Walked into each other, they stay pressed together.
    Press(180);
    EXPECT_LT(Gap(), 0.45f);
    EXPECT_EQ(a->CharacterRagdoll()->ClinchPushes() + b->CharacterRagdoll()->ClinchPushes(), 0);
}

} // namespace
