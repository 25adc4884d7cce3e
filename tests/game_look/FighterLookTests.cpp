// The fighters' looks: the player's mark on the floor follows it and hides
// when it falls off; the neck, ears and nose are dressed with the skin.
#include "../combat_ragdoll/FighterFixture.h"

#include "combat/characters/GroundMarker.h"
#include "meta/skins/CharacterSkinController.h"

#include "engine/render/Renderer.h"

namespace {

class FighterLookTest : public FighterFixture {};

TEST_F(FighterLookTest, ThePlayersFloorMarkStaysFlatUnderItAndHidesOffTheFloor) {
    ASSERT_TRUE(Place("Fighters/PlayerFighter"));
    auto* marker = character->GetComponentInChildren<GroundMarker>(true);
    ASSERT_TRUE(marker && marker->_target);
    engine::Transform* mark = marker->GetTransform()->GetChild(0);
    struct Case {
        glm::vec3 torso;
        bool shown;
    };
    for (Case c : {Case{{1.5f, 1.3f, -0.7f}, true}, Case{{-2, 0.3f, 1}, true}, Case{{6, -2, 0}, false}}) {
        marker->_target->SetPosition(c.torso);
        marker->LateUpdate();
        glm::vec3 at = marker->GetTransform()->GetPosition();
        EXPECT_NEAR(at.x, c.torso.x, 1e-5f);
        EXPECT_NEAR(at.z, c.torso.z, 1e-5f);
        EXPECT_NEAR(at.y, marker->_floorHeight + marker->_lift, 1e-5f) << "on the floor, not at the body's height";
        EXPECT_EQ(mark->GetSceneObject()->IsActiveSelf(), c.shown);
    }
    EXPECT_EQ(engine::Resources::LoadTemplate("Fighters/EnemyFighter")->Root().dump().find("GroundMarker"), std::string::npos)
        << "only the player's fighter is marked";
}

TEST_F(FighterLookTest, TheNeckEarsAndNoseAreDressedWithTheSkinsBareSkin) {
    for (const char* fighter : {"Fighters/PlayerFighter", "Fighters/EnemyFighter"}) {
        SCOPED_TRACE(fighter);
        ASSERT_TRUE(Place(fighter));
        auto* skins = character->GetComponent<CharacterSkinController>();
        ASSERT_TRUE(skins);
        for (const char* part : {"Torso/Neck", "Head/EarR", "Head/EarL", "Head/Nose"}) {
            engine::Transform* t = character->GetTransform()->Find(part);
            ASSERT_TRUE(t) << part;
            auto* renderer = t->GetSceneObject()->GetComponent<engine::Renderer>();
            ASSERT_TRUE(renderer) << part;
            bool dressed = false;
            for (const auto& container : skins->_skinContainers)
                dressed = dressed || (container.Renderer == renderer && container.SkinType == SkinType::FullBody);
            EXPECT_TRUE(dressed) << part;
        }
        engine::Destroy(arena);
        Frames(1);
    }
}

} // namespace
