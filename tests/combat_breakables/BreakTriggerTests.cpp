// What breaks a prop: impacts faster than its durability, colliders entering
// a trigger prop, presses, and nothing on ignored layers.
#include "BreakableTestKit.h"

#include "engine/core/Layers.h"
#include "engine/input/Input.h"
#include "engine/physics/Collision.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"

using BreakableObjects::BreakableObject;
using BreakableObjects::PhysicsLayerMask;

namespace {
// Shifts a single bit to the layer's index, so the mask holds that one layer: index 3 would give
// 8.
PhysicsLayerMask MaskOf(const char* layer) { return {1u << engine::Layers::NameToLayer(layer)}; }

// The 0.2 m radius matters to callers: a start height has to count it, because position is the
// ball's centre. The rigid body lets gravity pull the ball down.
engine::SceneObject* Ball(const char* name, glm::vec3 position, float mass, const char* layer = "Default") {
    engine::SceneObject* ball = engine::SceneObject::Create(name);
    ball->SetLayer(engine::Layers::NameToLayer(layer));
    ball->GetTransform()->SetPosition(position);
    ball->AddComponent<engine::SphereCollider>()->SetRadius(0.2f);
    ball->AddComponent<engine::Rigidbody>()->SetMass(mass);
    return ball;
}
} // namespace

class BreakTriggerTest : public BreakableFixture {};

// Calls OnCollisionEnter with a hand-built collision, so the speed is exact and no physics step
// blurs it. The prop keeps its default durability, and the cases around 5 pin the limit as strict:
// 5.0 holds, 5.01 breaks.
TEST_F(BreakTriggerTest, OnlyAnImpactFasterThanTheDurabilityBreaksAndIgnoredLayersNever) {
    struct Case {
        float speed;
        const char* layer;
        bool breaks;
    };
    // Both cases at 30 are far over the limit. Ragdoll shows that the mask overrules speed, and
    // Ground that other layers still count.
    const std::vector<Case> cases = {
        {4.99f, "Default", false}, {5.0f, "Default", false}, {5.01f, "Default", true},
        {30.0f, "Ragdoll", false}, {30.0f, "Ground", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.speed) + " from " + c.layer);
        FreshGame();
        BreakableObject* prop = Prop();
        prop->ignoredCollisionLayers = MaskOf("Ragdoll");
        engine::SceneObject* other = engine::SceneObject::Create("Other");
        other->SetLayer(engine::Layers::NameToLayer(c.layer));
        engine::Collision hit;
        hit.sceneObject = other;
        hit.transform = other->GetTransform();
        hit.relativeVelocity = glm::vec3(0, -c.speed, 0);
        prop->OnCollisionEnter(hit);
        EXPECT_EQ(prop->IsBroken(), c.breaks);
    }
}

TEST_F(BreakTriggerTest, ABallDroppedFromHighBreaksTheCrateAndOneDroppedLowDoesNot) {
    struct Case {
        float height; // of the ball's bottom above the prop's top, m
        bool breaks;
    };
    for (Case c : {Case{0.3f, false}, Case{3.0f, true}}) {
        SCOPED_TRACE(c.height);
        FreshGame();
        Floor();
        BreakableObject* prop = Prop();
        // The prop's top is at 1.0 and the ball's radius is 0.2, so a height of 3 puts the centre
        // at 4.2. With gravity of 9.81 the two drops land at about 2.4 and 7.7 m/s, either side of
        // 5.
        Ball("Ball", {0, 1.0f + 0.2f + c.height, 0}, 2);
        Seconds(2);
        EXPECT_EQ(prop->IsBroken(), c.breaks);
    }
}

TEST_F(BreakTriggerTest, AColliderEnteringATriggerPropBreaksItUnlessItsLayerIsIgnored) {
    for (const char* layer : {"Default", "Ragdoll"}) {
        SCOPED_TRACE(layer);
        FreshGame();
        BreakableObject* prop = Prop({0, 2, 0});
        // There is no floor here, so a body left to gravity would fall along with the ball.
        prop->GetComponent<engine::Rigidbody>()->SetIsKinematic(true);
        prop->BreakableCollider()->SetIsTrigger(true);
        prop->ignoredTriggerLayers = MaskOf("Ragdoll");
        // The ball's bottom starts at 3.3 and the prop's top is at 2.5, a gap of 0.8 m that takes
        // about 0.4 s to fall.
        Ball("Ball", {0, 3.5f, 0}, 1, layer); // falls into it
        Seconds(1);
        EXPECT_EQ(prop->IsBroken(), std::string(layer) == "Default");
    }
}

TEST_F(BreakTriggerTest, APressOnThePropBreaksItOnlyWhenAllowed) {
    struct Case {
        bool allowed;
        glm::vec3 pressAt; // world point under the finger
        bool breaks;
    };
    const std::vector<Case> cases = {
        {true, {0, 0.5f, 0}, true}, {false, {0, 0.5f, 0}, false}, {true, {3, 0.5f, 0}, false}};
    for (const Case& c : cases) {
        FreshGame();
        engine::Input::Reset();
        // FreshGame has replaced the engine, so input must be attached to the new one before
        // events are queued.
        engine::Input::Attach(Runtime());
        engine::SceneObject* eye = engine::SceneObject::Create("Camera");
        eye->GetTransform()->SetPosition({0, 1, -6});
        auto* camera = eye->AddComponent<engine::Camera>();
        BreakableObject* prop = Prop();
        prop->mouseClickDestroy = c.allowed;
        // Going through the camera keeps the case free of the screen size. The point at x = 3 lies
        // 2.5 m beyond the prop's side, so that press misses.
        const glm::vec3 screen = camera->WorldToScreenPoint(c.pressAt);
        engine::Input::Queue(engine::InputEvent::MouseButton(0, true, {screen.x, screen.y}));
        Frames(1);
        // The release gets a frame of its own, so press and release are not handled in the same
        // one.
        engine::Input::Queue(engine::InputEvent::MouseButton(0, false, {screen.x, screen.y}));
        Frames(1);
        EXPECT_EQ(prop->IsBroken(), c.breaks);
    }
    engine::Input::Reset();
}
