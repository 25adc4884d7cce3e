// The components and helpers that work on rigid bodies and ray casts.
#include "SceneComponentTest.h"

#include "core/utils/LayerUtills.h"
#include "core/utils/RigidbodyClamper.h"

#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

using engine::SceneObject;
using engine::Transform;

TEST_F(SceneComponentTest, RigidbodyClamperLimitsSpeedAndSpinEveryStep) {
    SceneObject* box = Build(R"({"name": "Box", "components": [
        {"type": "Rigidbody", "fields": {"useGravity": false}},
        {"type": "BoxCollider"},
        {"type": "RigidbodyClamper", "fields": {"_clampInfos": [
            {"Type": "Velocity", "MaxValue": 2}, {"Type": "AngularVelocity", "MaxValue": 1}, {"Type": "None", "MaxValue": 0}]}}]})");
    auto* body = box->GetComponent<engine::Rigidbody>();
    Frames(1);
    body->SetVelocity({30, 0, 40});
    body->SetAngularVelocity({0, 5, 0});
    Frames(2);
    EXPECT_NEAR(glm::length(body->GetVelocity()), 2.0f, 1e-3f);
    EXPECT_TRUE(Near(glm::normalize(body->GetVelocity()), {0.6f, 0, 0.8f}, 1e-3f)); // direction kept
    // Clamped to 1, then the body's angular drag takes a little more.
    EXPECT_LE(glm::length(body->GetAngularVelocity()), 1.0001f);
    EXPECT_GT(glm::length(body->GetAngularVelocity()), 0.98f);
    body->SetVelocity({1, 0, 0});
    Frames(1);
    EXPECT_NEAR(body->GetVelocity().x, 1.0f, 1e-3f); // under the limit: untouched
}

TEST_F(SceneComponentTest, LocateToNearestLayerStandsAnObjectOnTheGroundBelow) {
    const int ground = engine::Layers::NameToLayer("Ground");
    ASSERT_GE(ground, 0);
    SceneObject* floor = SceneObject::Create("Floor");
    floor->SetLayer(ground);
    floor->GetTransform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<engine::BoxCollider>()->SetSize({40, 1, 40});
    Frames(1);
    Transform* crate = SceneObject::Create("Crate")->GetTransform();
    crate->SetPosition({7, 7, 7});

    struct Case { glm::vec3 point; unsigned mask; bool placed; glm::vec3 expected; };
    const Case cases[] = {
        {{1, 0.5f, 2}, 1u << ground, true, {1, 0.1f, 2}},
        {{1, -0.9f, 2}, 1u << ground, true, {1, 0.1f, 2}},     // just under the surface: the ray starts above it
        {{1, 150, 2}, 1u << ground, false, {7, 7, 7}},         // more than 100 m up: out of reach
        {{1, 0.5f, 2}, ~(1u << ground), false, {7, 7, 7}},     // the ground is not in the mask
        {{50, 0.5f, 0}, 1u << ground, false, {7, 7, 7}},       // beside the floor
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.point.x + c.point.y);
        crate->SetPosition({7, 7, 7});
        EXPECT_EQ(LayerUtills::LocateToNearestLayer(crate, c.point, c.mask), c.placed);
        EXPECT_TRUE(Near(crate->GetPosition(), c.expected));
    }
}
