// The crate and the vase the levels use.
#include "BreakableTestKit.h"

#include "engine/core/Layers.h"
#include "engine/data/Resources.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"

using BreakableObjects::BreakableObject;

class ShippedPropsTest : public BreakableFixture {};

TEST_F(ShippedPropsTest, EachPropStandsStillBreaksUnderAHeavyBlowAndCleansUp) {
    for (const char* path : {"Props/Crate", "Props/Vase"}) {
        SCOPED_TRACE(path);
        FreshGame();
        // Opened after FreshGame, so the counts at the end cover this prop's loading, standing,
        // breaking and removal, but not the game's own start.
        engine::LogCapture log;
        Floor();
        auto prefab = engine::Resources::LoadTemplate(path);
        ASSERT_TRUE(prefab);
        engine::SceneObject* object = engine::Instantiate(*prefab, {0, 0.5f, 0}, glm::quat(1, 0, 0, 0));
        ASSERT_TRUE(object);
        auto* prop = object->GetComponent<BreakableObject>();
        ASSERT_TRUE(prop);
        EXPECT_EQ(object->GetLayer(), engine::Layers::NameToLayer("Breakable"));
        EXPECT_TRUE(object->GetTransform()->Find(BreakableObject::ObjectChildName));
        ASSERT_TRUE(prop->BreakableCollider());
        EXPECT_FALSE(prop->breakSounds.empty());

        Seconds(1.5f); // dropped from a little height, it settles whole
        EXPECT_FALSE(prop->IsBroken());

        engine::SceneObject* ball = engine::SceneObject::Create("Ball");
        // Measured from where the prop has settled, not from where it was placed. A fall of 3 m
        // takes about 0.8 s with gravity of 9.81, so the blow lands within the second that
        // follows.
        ball->GetTransform()->SetPosition(prop->GetTransform()->GetPosition() + glm::vec3(0, 3, 0));
        ball->AddComponent<engine::SphereCollider>()->SetRadius(0.15f);
        ball->AddComponent<engine::Rigidbody>()->SetMass(3);
        Seconds(1);
        // Stops the test here if the prop is whole, as the checks on its pieces would mean
        // nothing.
        ASSERT_TRUE(prop->IsBroken());
        const auto pieces = Pieces(prop);
        EXPECT_GE(pieces.size(), 6u);
        for (engine::SceneObject* piece : pieces) {
            EXPECT_TRUE(piece->GetComponent<engine::Rigidbody>());
            EXPECT_TRUE(piece->GetComponent<engine::Collider>());
        }
        // Taken while the object is alive: after its removal the pointer may not be followed, but
        // the id can still be looked up.
        const int id = object->GetInstanceID();
        // The prop broke during the second before this, so waiting the full delay again goes past
        // its end.
        Seconds(prop->waitForDestroy);
        EXPECT_FALSE(engine::Object::FindByInstanceID(id));
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    }
}
