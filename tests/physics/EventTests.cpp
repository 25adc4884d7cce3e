// Collision and trigger events, layer filtering and ignored pairs.
#include "PhysicsTestKit.h"

#include <cmath>
#include <fstream>

namespace physics_test {
namespace {

class EventTest : public PhysicsFixture {};

TEST_F(EventTest, CollisionEnterComesOncePerPairWithContactsAndTheImpactSpeed) {
    SceneObject* floor = Floor();
    auto* floorLog = floor->AddComponent<EventRecorder>();
    SceneObject* ball = Ball("Ball", glm::vec3(0, 1.25f + 0.2f, 0), 0.2f, 1);
    auto* log = ball->AddComponent<EventRecorder>();
    Step(100); // falls 1.25 m, lands at about 4.95 m/s, comes to rest
    ASSERT_EQ(log->Count("enter"), 1);
    EXPECT_EQ(log->Count("exit"), 0);
    EXPECT_GT(log->Count("stay"), 30);
    const Collision& c = log->First("enter")->collision;
    EXPECT_EQ(log->First("enter")->other, "Floor");
    EXPECT_EQ(c.rigidbody, nullptr);
    EXPECT_EQ(c.thisRigidbody, ball->GetComponent<Rigidbody>());
    ASSERT_GT(c.GetContactCount(), 0);
    EXPECT_NEAR(c.GetContact(0).normal.y, 1.0f, 1e-3f); // from the floor towards the ball
    EXPECT_NEAR(c.GetContact(0).point.y, 0.0f, 0.05f);
    EXPECT_EQ(c.GetContact(0).thisCollider, ball->GetComponent<Collider>());
    // Measured before the solver stopped the ball: the whole impact speed.
    EXPECT_NEAR(c.relativeVelocity.y, std::sqrt(2 * 9.81f * 1.25f), 0.25f);
    EXPECT_GT(c.impulse.y, 3.0f); // about m * v
    // The floor hears the same contact from its side.
    ASSERT_EQ(floorLog->Count("enter"), 1);
    EXPECT_NEAR(floorLog->First("enter")->collision.relativeVelocity.y, -c.relativeVelocity.y, 1e-5f);
    EXPECT_NEAR(floorLog->First("enter")->collision.GetContact(0).normal.y, -1.0f, 1e-3f);
    // Lifted away: one exit.
    ball->GetTransform()->SetPosition({0, 3, 0});
    Step(2);
    EXPECT_EQ(log->Count("exit"), 1);
    EXPECT_EQ(log->Count("enter"), 1);
}

TEST_F(EventTest, EventsNameTheColliderOfACompoundBodyThatTouched) {
    Floor();
    SceneObject* body = Object("Body", glm::vec3(0, 1, 0));
    auto* rb = body->AddComponent<Rigidbody>();
    rb->SetConstraints(RigidbodyConstraints::FreezeRotation);
    SceneObject* top = Object("Top", glm::vec3(0, 1.5f, 0), body->GetTransform());
    top->AddComponent<SphereCollider>()->SetRadius(0.1f);
    SceneObject* foot = Object("Foot", glm::vec3(0.3f, 0.7f, 0), body->GetTransform());
    auto* footCollider = foot->AddComponent<BoxCollider>();
    footCollider->SetSize(glm::vec3(0.2f));
    auto* bodyLog = body->AddComponent<EventRecorder>();
    auto* footLog = foot->AddComponent<EventRecorder>();
    auto* topLog = top->AddComponent<EventRecorder>();
    Step(80);
    ASSERT_EQ(bodyLog->Count("enter"), 1); // the body's object hears its colliders' contacts
    EXPECT_EQ(bodyLog->First("enter")->collision.thisCollider, footCollider);
    EXPECT_EQ(footLog->Count("enter"), 1);
    EXPECT_EQ(topLog->Count("enter"), 0);
}

/// A blade trigger on a moving arm sweeps past a post.
class BladeTest : public PhysicsFixture {
protected:
    SceneObject* MakeArm(float z, float bladeY = 1.5f) {
        SceneObject* arm = Box("Arm", glm::vec3(-2, bladeY + 0.5f, z), glm::vec3(0.3f, 0.1f, 0.1f), 2);
        auto* rb = arm->GetComponent<Rigidbody>();
        rb->SetUseGravity(false);
        rb->SetVelocity({2, 0, 0});
        SceneObject* blade = Object("Blade", glm::vec3(-2, bladeY, z), arm->GetTransform());
        auto* t = blade->AddComponent<BoxCollider>();
        t->SetSize({0.05f, 0.4f, 0.05f});
        t->SetIsTrigger(true);
        return arm;
    }
};

TEST_F(BladeTest, TriggerCarriedByAMovingBodyEntersAndExitsOnce) {
    SceneObject* post = Box("Post", glm::vec3(0, 1.5f, 0), glm::vec3(0.2f, 0.6f, 0.2f), 0);
    auto* postLog = post->AddComponent<EventRecorder>();
    SceneObject* arm = MakeArm(0);
    auto* armLog = arm->AddComponent<EventRecorder>();
    auto* bladeLog = arm->GetTransform()->GetChild(0)->GetSceneObject()->AddComponent<EventRecorder>();
    Step(100); // 4 m of travel through the post
    EXPECT_EQ(bladeLog->Count("trigger-enter"), 1);
    EXPECT_EQ(bladeLog->Count("trigger-exit"), 1);
    EXPECT_GT(bladeLog->Count("trigger-stay"), 3);
    EXPECT_EQ(bladeLog->First("trigger-enter")->other, "Post");
    EXPECT_EQ(armLog->Count("trigger-enter"), 1); // the body's object too
    EXPECT_EQ(postLog->Count("trigger-enter"), 1);
    EXPECT_EQ(postLog->First("trigger-enter")->other, "Blade");
    EXPECT_EQ(armLog->Count("enter"), 0); // the arm itself passed above the post
    EXPECT_NEAR(arm->GetTransform()->GetPosition().x, 2.0f, 0.01f); // a trigger pushes nothing
}

TEST_F(BladeTest, TouchingBoundsWithoutOverlapIsNoEntry) {
    // The blade (0.05 x 0.4 x 0.05) passes over the ball's top edge: their
    // bounding boxes overlap by 2 cm in height and 4.5 cm in depth, while the
    // nearest blade edge stays 1.7 cm clear of the ball's surface.
    SceneObject* ball = Ball("Ball", glm::vec3(0, 1.5f, 0), 0.15f, 0);
    auto* log = ball->AddComponent<EventRecorder>();
    SceneObject* arm = MakeArm(0.13f, 1.5f + 0.13f + 0.2f);
    Step(100);
    EXPECT_EQ(log->Count("trigger-enter"), 0);
    // A little lower it does cut the ball.
    arm->GetTransform()->SetPosition({-2, 1.5f + 0.08f + 0.7f, 0.13f});
    arm->GetComponent<Rigidbody>()->SetVelocity({2, 0, 0});
    Step(100);
    EXPECT_EQ(log->Count("trigger-enter"), 1);
}

TEST_F(EventTest, DestroyingTheOtherObjectInAHandlerIsSafe) {
    class Breaker : public Component {
    public:
        void OnCollisionEnter(const Collision& c) override {
            if (c.sceneObject->GetName() == "B") DestroyImmediate(c.sceneObject);
        }
    };
    Floor();
    SceneObject* a = Ball("A", glm::vec3(0, 0.2f, 0), 0.2f, 1);
    SceneObject* b = Ball("B", glm::vec3(0, 0.9f, 0), 0.2f, 1);
    a->AddComponent<Breaker>();
    auto* aLog = a->AddComponent<EventRecorder>();
    int bId = b->GetInstanceID();
    Step(60);
    EXPECT_EQ(Object::FindByInstanceID(bId), nullptr); // gone, and nothing touched it afterwards
    EXPECT_EQ(aLog->Count("exit"), 0); // a destroyed collider leaves no exit behind
    Step(5);
    EXPECT_EQ(PhysicsWorld::Current().BodyCount(), 1);
}

struct FilterCase {
    const char* name;
    bool ignoreLayers;   // IgnoreLayerCollision(Ragdoll, Breakable)
    bool ignorePair;     // IgnoreCollision(upper, lower)
    bool expectCollide;
};

class FilterTest : public PhysicsFixture, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(FilterTest, LayerMatrixAndIgnoredPairsFilterContactsAndEvents) {
    const FilterCase& c = GetParam();
    Floor();
    SceneObject* lower = Box("Lower", glm::vec3(0, 0.25f, 0), glm::vec3(0.5f), 5);
    SceneObject* upper = Box("Upper", glm::vec3(0, 1.5f, 0), glm::vec3(0.3f), 1);
    SceneObject* bystander = Box("Bystander", glm::vec3(2, 1.5f, 0), glm::vec3(0.3f), 1);
    SceneObject* step = Box("Step", glm::vec3(2, 0.25f, 0), glm::vec3(0.5f), 0);
    lower->SetLayer(Layers::NameToLayer("Breakable"));
    step->SetLayer(Layers::NameToLayer("Breakable"));
    upper->SetLayer(Layers::NameToLayer("Ragdoll"));
    auto* log = upper->AddComponent<EventRecorder>();
    Step(2);
    if (c.ignoreLayers) Physics::IgnoreLayerCollision(Layers::NameToLayer("Ragdoll"), Layers::NameToLayer("Breakable"));
    if (c.ignorePair) Physics::IgnoreCollision(upper->GetComponent<Collider>(), lower->GetComponent<Collider>());
    Step(80);
    float y = upper->GetTransform()->GetPosition().y;
    if (c.expectCollide) {
        EXPECT_NEAR(y, 0.65f, 0.02f) << c.name;
        EXPECT_EQ(log->Count("enter"), 1) << c.name;
    } else {
        EXPECT_NEAR(y, 0.15f, 0.02f) << c.name; // fell through onto the floor
        for (const auto& e : log->entries) EXPECT_NE(e.other, "Lower") << c.name;
    }
    // The bystander (Default layer on Breakable) is never affected by the pair rule.
    if (!c.ignoreLayers) {
        EXPECT_NEAR(bystander->GetTransform()->GetPosition().y, 0.65f, 0.02f) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, FilterTest,
                         ::testing::Values(FilterCase{"none", false, false, true}, FilterCase{"layers", true, false, false},
                                           FilterCase{"pair", false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventTest, RestoringAnIgnoredPairLetsItCollideAgain) {
    Floor();
    SceneObject* slab = Box("Slab", glm::vec3(0, 1, 0), glm::vec3(2, 0.2f, 2), 0);
    SceneObject* ball = Ball("Ball", glm::vec3(0, 1.3f, 0), 0.2f, 1);
    Collider* a = slab->GetComponent<Collider>();
    Collider* b = ball->GetComponent<Collider>();
    Physics::IgnoreCollision(a, b);
    EXPECT_TRUE(Physics::GetIgnoreCollision(b, a));
    Step(8); // dropping into the slab
    Physics::IgnoreCollision(a, b, false);
    Step(60); // pushed back out on top
    EXPECT_GT(ball->GetTransform()->GetPosition().y, 1.25f);
}

TEST_F(EventTest, SettingsFileGivesTheLayerMatrixAndNamesBadEntries) {
    auto settings = LoadPhysicsSettings();
    ASSERT_TRUE(settings.has_value());
    int trigger = Layers::NameToLayer("Trigger");
    EXPECT_FALSE(settings->collisionMasks[trigger] & (1u << trigger));
    EXPECT_TRUE(settings->collisionMasks[Layers::NameToLayer("Ragdoll")] & (1u << trigger));

    std::string file = ::testing::TempDir() + "/BadPhysicsSettings.json";
    std::ofstream(file) << R"({"gravity": [0, -9.81, 0], "ignore": [["Ragdoll", "Nowhere"]], "solverIteration": 3})";
    LogCapture log;
    auto partly = LoadPhysicsSettings(file);
    ASSERT_TRUE(partly.has_value()); // the good parts still apply
    EXPECT_EQ(partly->gravity.y, -9.81f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "BadPhysicsSettings.json: solverIteration: unknown field"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "BadPhysicsSettings.json: ignore[0][1]: unknown layer \"Nowhere\""));
    std::ofstream(file) << "{ not json";
    EXPECT_FALSE(LoadPhysicsSettings(file).has_value());
}

TEST_F(EventTest, InstalledSettingsApplyToTheWorld) {
    PhysicsSettings s;
    s.gravity = {0, -2, 0};
    s.collisionMasks[0] &= ~1u; // Default ignores Default
    PhysicsWorld::Install(s);
    Floor();
    SceneObject* ball = Ball("Ball", glm::vec3(0, 5, 0), 0.2f, 1);
    Step(10);
    EXPECT_NEAR(ball->GetComponent<Rigidbody>()->GetVelocity().y, -2 * 0.2f, 1e-3f);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(0, 0));
    Step(200);
    EXPECT_LT(ball->GetTransform()->GetPosition().y, -1.0f); // through the floor
}

} // namespace
} // namespace physics_test
