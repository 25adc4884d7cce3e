// The player's steering: the pushes a drag gives, first on a fighter reduced
// to one rigid body (exact impulses), then on the real fighter on the lab's
// floor, driven by scripted pointer input as in the window.
#include "InputFixture.h"

#include "combat/characters/CharacterBase.h"
#include "combat/characters/CharacterPartEntity.h"
#include "combat/input/PlayerInputController.h"
#include "combat/ragdoll/CharacterRagdollController.h"
#include "lab/FighterLabLevel.h"

#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/core/Transform.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>
#include <vector>

// ---------------------------------------------------------------- one rigid body

class SteeringFixture : public InputFixture {
protected:
    static constexpr float kMass = 50;
    static constexpr float kIdleForce = 300;

    /// A fighter whose ragdoll is one free body (no gravity, no floor) facing
    /// `facing` (Euler degrees).
    void MakeFighter(glm::vec3 facing = {0, 0, 0}) {
        engine::Physics::SetGravity({0, 0, 0});
        engine::Runtime::Current().BeginBatch();
        engine::SceneObject* root = engine::SceneObject::Create("Fighter");
        engine::SceneObject* torso = engine::SceneObject::Create("Torso", root->GetTransform());
        torso->GetTransform()->SetEulerAngles(facing);
        torso->GetTransform()->SetPosition({0, 1, 0});
        torso->AddComponent<engine::BoxCollider>();
        body = torso->AddComponent<engine::Rigidbody>();
        body->SetMass(kMass);
        auto* part = torso->AddComponent<CharacterPartEntity>();
        ragdoll = root->AddComponent<CharacterRagdollController>();
        ragdoll->_jointParts = {part};
        ragdoll->_mainBody = body;
        ragdoll->_idleForce = kIdleForce;
        character = root->AddComponent<CharacterBase>();
        character->_characterRagdoll = ragdoll;
        reader = root->AddComponent<CommonInputReader>();
        controller = root->AddComponent<PlayerInputController>();
        engine::Runtime::Current().EndBatch();
        controller->Initialize(); // finds the fighter above it and the reader beside it
    }
    /// Runs whole physics steps only; returns how many.
    int Steps(int n) {
        for (int i = 0; i < n; ++i) Runtime().Tick(engine::Time::FixedDeltaTime());
        return n;
    }

    engine::Rigidbody* body = nullptr;
    CharacterRagdollController* ragdoll = nullptr;
    CharacterBase* character = nullptr;
    CommonInputReader* reader = nullptr;
    PlayerInputController* controller = nullptr;
};

struct SteerCase {
    const char* name;
    glm::vec2 offset; // finger from its touch-down point, pixels
    float sign;       // of the push along the facing
};

class SteeringSigns : public SteeringFixture, public ::testing::WithParamInterface<SteerCase> {};

TEST_P(SteeringSigns, OnlyTheSignOfTheHorizontalOffsetPicksTheDirection) {
    MakeFighter({0, 90, 0}); // facing +x
    Steps(1);
    MoveMouse({640, 360});
    Steps(1);
    Press();
    ExpectNear2(controller->StartDragPosition(), {640, 360});
    MoveMouse(glm::vec2(640, 360) + GetParam().offset);
    int n = Steps(10);
    // Every step: impulse facing x step length x _idleForce on the main body.
    float expected = GetParam().sign * n * engine::Time::FixedDeltaTime() * kIdleForce / kMass;
    glm::vec3 v = body->GetVelocity();
    EXPECT_NEAR(v.x, expected, 1e-3f);
    EXPECT_NEAR(v.z, 0, 1e-4f);
    EXPECT_NEAR(v.y, 0, 1e-4f); // standing: a finger above gives no lift
}

INSTANTIATE_TEST_SUITE_P(Fingers, SteeringSigns,
                         ::testing::Values(SteerCase{"HeldStill", {0, 0}, 1}, SteerCase{"Right", {50, 0}, 1},
                                           SteerCase{"FarRightAndDown", {400, -300}, 1}, SteerCase{"OnePixelLeft", {-1, 0}, -1},
                                           SteerCase{"LeftAndAbove", {-50, 80}, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SteeringFixture, APitchedBodyIsPushedAlongItsFlattenedFacingWithoutRenormalising) {
    MakeFighter({30, 0, 0}); // facing +z, pitched 30 degrees down
    Steps(1);
    Press();
    int n = Steps(10);
    glm::vec3 v = body->GetVelocity();
    EXPECT_NEAR(v.z, std::cos(glm::radians(30.0f)) * n * engine::Time::FixedDeltaTime() * kIdleForce / kMass, 1e-3f);
    EXPECT_NEAR(v.y, 0, 1e-4f);
}

TEST_F(SteeringFixture, NoPushWithoutAFingerAndNoneAfterDispose) {
    MakeFighter();
    Steps(10);
    EXPECT_NEAR(glm::length(body->GetVelocity()), 0, 1e-5f);
    Press();
    controller->Dispose();
    EXPECT_FALSE(reader->IsDrag());
    Press(); // the reader no longer listens
    Steps(10);
    EXPECT_NEAR(glm::length(body->GetVelocity()), 0, 1e-5f);
    controller->Dispose(); // twice is harmless
}

TEST_F(SteeringFixture, StartedDuringAPressItSteersFromThatTouchDownPoint) {
    MakeFighter({0, 90, 0});
    controller->Dispose();
    reader->Initialize(); // someone else (the joystick) keeps the reader listening
    MoveMouse({640, 360});
    Steps(1);
    Press();
    MoveMouse({600, 360}); // left of the touch-down point
    Steps(1);
    controller->Initialize();
    ExpectNear2(controller->StartDragPosition(), {640, 360});
    body->SetVelocity({0, 0, 0});
    Steps(5);
    EXPECT_LT(body->GetVelocity().x, 0);
}

// ---------------------------------------------------------------- the real fighter

class FighterSteeringFixture : public InputFixture {
protected:
    /// The lab's floor with the player's fighter on it, set up and started
    /// as a duel starts it, with a reader and the steering on the fighter.
    /// With `lying` the fighter is laid on its back before its joints wake,
    /// so the pose its drives keep is the fallen one.
    void MakeFighter(bool lying = false) {
        auto arena = engine::Resources::LoadTemplate("Fighters/LabArena");
        auto fighterTemplate = engine::Resources::LoadTemplate("Fighters/PlayerFighter");
        ASSERT_TRUE(arena && fighterTemplate);
        engine::SceneObject* arenaObject = engine::Instantiate(*arena);
        level = arenaObject->GetComponent<FighterLabLevel>();
        Runtime().BeginBatch();
        engine::SceneObject* fighterObject = engine::Instantiate(*fighterTemplate, arenaObject->GetTransform());
        if (lying) {
            engine::Transform* root = fighterObject->GetTransform();
            glm::quat turn = engine::Math::AngleAxis(-90, root->Right());
            glm::vec3 feet = root->GetPosition();
            for (engine::Transform* part : std::vector<engine::Transform*>(root->Children())) {
                part->SetPosition(feet + glm::vec3(0, 0.15f, 0) + turn * (part->GetPosition() - feet));
                part->SetRotation(turn * part->GetRotation());
            }
        }
        Runtime().EndBatch();
        fighter = fighterObject->GetComponent<CharacterBase>();
        ASSERT_TRUE(level && fighter);
        if (!fighterObject->GetComponent<PlayerInputController>()) {
            fighterObject->AddComponent<CommonInputReader>();
            fighterObject->AddComponent<PlayerInputController>();
        }
        controller = fighterObject->GetComponent<PlayerInputController>();
        level->Initialize();
        level->StartLevel();
        controller->Initialize();
        facing = fighterObject->GetTransform()->Forward();
        Frames(60); // settle
    }
    glm::vec3 Torso() const { return fighter->CenterPoint()->GetPosition(); }
    float Along(glm::vec3 from) const { return glm::dot(Torso() - from, facing); }
    /// The finger goes down at `at`, moves by `offset` and stays for `seconds`, then lifts.
    void Hold(glm::vec2 offset, float seconds, glm::vec2 at = {640, 360}) {
        long long f = NextFrame();
        long long frames = static_cast<long long>(seconds * 60);
        Script().PointerDown(f, at).PointerMove(f + 1, at + offset).PointerUp(f + frames, at + offset);
        Frames(static_cast<int>(frames) + 1);
    }

    FighterLabLevel* level = nullptr;
    CharacterBase* fighter = nullptr;
    PlayerInputController* controller = nullptr;
    glm::vec3 facing{0, 0, 1};
};

TEST_F(FighterSteeringFixture, AScriptedDragWalksTheFighterForwardAndBack) {
    MakeFighter();
    glm::vec3 start = Torso();
    Hold({60, 0}, 3);
    float forward = Along(start);
    EXPECT_GT(forward, 0.5f);
    Frames(60);
    glm::vec3 middle = Torso();
    Hold({-60, 0}, 3);
    EXPECT_LT(Along(middle), -0.5f);
    EXPECT_FALSE(fighter->CharacterRagdoll()->IsFall());
}

TEST_F(FighterSteeringFixture, AFingerAboveTheTouchDownPointHelpsAFallenFighterUp) {
    // The same fallen fighter twice: once the finger stays level with its
    // touch-down point, once it is held above it. Compared over the first
    // ten physics steps, before the two runs' motions part ways.
    float lift[2] = {0, 0};
    for (int above = 0; above < 2; ++above) {
        if (above) {
            TearDown();
            SetUp();
        }
        MakeFighter(true);
        ASSERT_TRUE(fighter->CharacterRagdoll()->IsFall());
        MoveMouse({640, 360});
        Runtime().Tick(engine::Time::FixedDeltaTime());
        Press();
        MoveMouse({640, above ? 440.0f : 360.0f});
        float lying = Torso().y;
        for (int i = 0; i < 10; ++i) Runtime().Tick(engine::Time::FixedDeltaTime());
        lift[above] = Torso().y - lying;
        EXPECT_TRUE(fighter->CharacterRagdoll()->IsFall());
    }
    EXPECT_GT(lift[1], 0.01f);
    EXPECT_GT(lift[1], lift[0] + 0.02f);
}
