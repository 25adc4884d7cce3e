// The fighters' looks: the player's mark on the floor follows it and hides
// when it falls off; the neck, ears and nose are dressed with the skin; a
// boss is a larger fighter than any other enemy, in a look of its own.
#include "../combat_ragdoll/FighterFixture.h"

#include "combat/characters/GroundMarker.h"
#include "economy/resources/RewardSO.h"
#include "levels/catalogue/LevelTypes.h"
#include "levels/duel/Level.h"
#include "meta/skins/CharacterSkinController.h"

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <vector>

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

TEST_F(FighterLookTest, ABossIsALargerFighterThanEveryOtherEnemyAndDressedApart) {
    struct Enemy {
        std::string level, type, skin;
        float scale, torsoHeight;
    };
    std::vector<Enemy> enemies;
    for (const char* path : {"Levels/TutorialLevel1", "Levels/TutorialLevel2", "Levels/CityLevel1", "Levels/CityLevel2",
                             "Levels/CityLevel3", "Levels/DesertLevel1", "Levels/DesertLevel2", "Levels/DesertLevel3"}) {
        SCOPED_TRACE(path);
        auto t = engine::Resources::LoadTemplate(path);
        ASSERT_TRUE(t);
        engine::SceneObject* object = engine::Instantiate(*t);
        Frames(1);
        auto* level = object->GetComponent<Level>();
        engine::Transform* enemy = object->GetTransform()->Find("Enemy");
        ASSERT_TRUE(level && enemy);
        auto* character = enemy->GetSceneObject()->GetComponent<CharacterBase>();
        ASSERT_TRUE(character && character->CenterPoint());
        // The physics is built at the fighter's size, not only its look.
        auto* torso = character->CenterPoint()->GetSceneObject()->GetComponent<engine::Collider>();
        ASSERT_TRUE(torso);
        enemies.push_back({path, level->LevelType(), level->_enemySkin ? level->_enemySkin->Id() : "",
                           character->CenterPoint()->GetLossyScale().y, torso->GetBounds().GetSize().y});
        engine::Destroy(object);
        Frames(1);
    }
    float largest = 0, tallest = 0;
    for (const Enemy& e : enemies)
        if (e.type != LevelTypes::Boss) {
            largest = std::max(largest, e.scale);
            tallest = std::max(tallest, e.torsoHeight);
        }
    int bosses = 0;
    for (const Enemy& boss : enemies) {
        if (boss.type != LevelTypes::Boss) continue;
        ++bosses;
        EXPECT_GE(boss.scale, 1.2f * largest) << boss.level;
        EXPECT_GE(boss.torsoHeight, 1.2f * tallest) << boss.level << ": its torso's collider";
        EXPECT_FALSE(boss.skin.empty()) << boss.level;
        for (const Enemy& other : enemies)
            if (other.type != LevelTypes::Boss) EXPECT_NE(boss.skin, other.skin) << boss.level << " dressed like " << other.level;
    }
    EXPECT_EQ(bosses, 2);
}

} // namespace
