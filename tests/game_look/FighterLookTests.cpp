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

// Fighters and levels are built from their shipped templates and then measured. Two tests place
// single fighters through the fixture and look at their parts. The other two share
// LoadLevelEnemies, which builds the levels in turn and reduces each to a LevelEnemy record, so
// the comparisons work on plain values after the objects are destroyed. Frames is made public
// because that loader is a free function.
class FighterLookTest : public FighterFixture {
public:
    using FighterFixture::Frames;
};

TEST_F(FighterLookTest, ThePlayersFloorMarkStaysFlatUnderItAndHidesOffTheFloor) {
    ASSERT_TRUE(Place("Fighters/PlayerFighter"));
    auto* marker = character->GetComponentInChildren<GroundMarker>(true);
    ASSERT_TRUE(marker && marker->_target);
    // The child is what gets hidden, not the object that carries the GroundMarker.
    engine::Transform* mark = marker->GetTransform()->GetChild(0);
    struct Case {
        glm::vec3 torso;
        bool shown;
    };
    // The last torso lies at a height of -2, below the floor: the mark still follows in x and z
    // but must be hidden.
    for (Case c : {Case{{1.5f, 1.3f, -0.7f}, true}, Case{{-2, 0.3f, 1}, true}, Case{{6, -2, 0}, false}}) {
        marker->_target->SetPosition(c.torso);
        // Called by hand straight after the move, so no physics step can shift the torso between
        // setting it and checking the mark.
        marker->LateUpdate();
        glm::vec3 at = marker->GetTransform()->GetPosition();
        EXPECT_NEAR(at.x, c.torso.x, 1e-5f);
        EXPECT_NEAR(at.z, c.torso.z, 1e-5f);
        EXPECT_NEAR(at.y, marker->_floorHeight + marker->_lift, 1e-5f) << "on the floor, not at the body's height";
        EXPECT_EQ(mark->GetSceneObject()->IsActiveSelf(), c.shown);
    }
    // This searches the text of the whole template, so the name must not occur anywhere in the
    // enemy's data.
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
            // Both parts of a container must fit: one that names this renderer under another skin
            // type does not count as dressed.
            for (const auto& container : skins->_skinContainers)
                dressed = dressed || (container.Renderer == renderer && container.SkinType == SkinType::FullBody);
            EXPECT_TRUE(dressed) << part;
        }
        // The first fighter is removed, with a frame for it to go, before the next one is placed.
        engine::Destroy(arena);
        Frames(1);
    }
}

/// Each shipped level's opponent, as the level builds it.
struct LevelEnemy {
    // The skin is an empty string when the level sets no enemy skin.
    std::string level, type, skin;
    float scale, torsoHeight, health, playerHealth;
};

// ASSERT macros cannot be used in a function that returns a value, so a missing piece is reported
// with EXPECT and an empty list returned; the callers stop at their check for 8 entries. The
// records keep the order of the paths, which puts the first tutorial level in front.
std::vector<LevelEnemy> LoadLevelEnemies(FighterLookTest& test) {
    std::vector<LevelEnemy> enemies;
    for (const char* path : {"Levels/TutorialLevel1", "Levels/TutorialLevel2", "Levels/CityLevel1", "Levels/CityLevel2",
                             "Levels/CityLevel3", "Levels/DesertLevel1", "Levels/DesertLevel2", "Levels/DesertLevel3"}) {
        SCOPED_TRACE(path);
        auto t = engine::Resources::LoadTemplate(path);
        EXPECT_TRUE(t);
        if (!t) return {};
        engine::SceneObject* object = engine::Instantiate(*t);
        // The level gets a frame to set up its fighters before they are measured.
        test.Frames(1);
        auto* level = object->GetComponent<Level>();
        engine::Transform* enemy = object->GetTransform()->Find("Enemy");
        engine::Transform* player = object->GetTransform()->Find("Player");
        EXPECT_TRUE(level && enemy && player);
        if (!level || !enemy || !player) return {};
        auto* character = enemy->GetSceneObject()->GetComponent<CharacterBase>();
        auto* own = player->GetSceneObject()->GetComponent<CharacterBase>();
        EXPECT_TRUE(character && character->CenterPoint() && character->HealthComponent() && own &&
                    own->HealthComponent());
        if (!character || !character->CenterPoint() || !character->HealthComponent() || !own || !own->HealthComponent())
            return {};
        // The physics is built at the fighter's size, not only its look.
        auto* torso = character->CenterPoint()->GetSceneObject()->GetComponent<engine::Collider>();
        EXPECT_TRUE(torso);
        if (!torso) return {};
        // The values follow the field order of LevelEnemy. The last four are all floats, so a
        // swapped pair would still compile.
        enemies.push_back({path, level->LevelType(), level->_enemySkin ? level->_enemySkin->Id() : "",
                           character->CenterPoint()->GetLossyScale().y, torso->GetBounds().GetSize().y,
                           character->HealthComponent()->StartHealth(), own->HealthComponent()->StartHealth()});
        engine::Destroy(object);
        test.Frames(1);
    }
    return enemies;
}

TEST_F(FighterLookTest, ABossIsALargerFighterThanEveryOtherEnemyAndDressedApart) {
    std::vector<LevelEnemy> enemies = LoadLevelEnemies(*this);
    ASSERT_EQ(enemies.size(), 8u);
    // The largest values among the ordinary enemies are found in a pass of their own, because a
    // boss may come before some of them in the list. With a largest scale of 1, a boss needs at
    // least 1.2.
    float largest = 0, tallest = 0;
    for (const LevelEnemy& e : enemies)
        if (e.type != LevelTypes::Boss) {
            largest = std::max(largest, e.scale);
            tallest = std::max(tallest, e.torsoHeight);
        }
    int bosses = 0;
    for (const LevelEnemy& boss : enemies) {
        if (boss.type != LevelTypes::Boss) continue;
        ++bosses;
        EXPECT_GE(boss.scale, 1.2f * largest) << boss.level;
        EXPECT_GE(boss.torsoHeight, 1.2f * tallest) << boss.level << ": its torso's collider";
        EXPECT_FALSE(boss.skin.empty()) << boss.level;
        // Bosses are compared with ordinary enemies only, so two bosses may share a skin.
        for (const LevelEnemy& other : enemies)
            if (other.type != LevelTypes::Boss) EXPECT_NE(boss.skin, other.skin) << boss.level << " dressed like " << other.level;
    }
    // Without this count, a level list with no boss in it would pass the loop above unchecked.
    EXPECT_EQ(bosses, 2);
}

// A new player who only walks at the first opponent must win: it gives up
// sooner than the player and than every later opponent.
TEST_F(FighterLookTest, TheFirstTutorialOpponentGivesUpSoonerThanThePlayerAndEveryLaterOne) {
    std::vector<LevelEnemy> enemies = LoadLevelEnemies(*this);
    ASSERT_EQ(enemies.size(), 8u);
    const LevelEnemy& first = enemies.front();
    // The comparison rests on the list order, so this makes sure that the front record is the
    // first tutorial level.
    ASSERT_EQ(first.level, "Levels/TutorialLevel1");
    // Giving up sooner is judged by starting health alone: the opponent's must be strictly below
    // the player's in the same level, and equal values fail.
    EXPECT_LT(first.health, first.playerHealth);
    for (size_t i = 1; i < enemies.size(); ++i) EXPECT_LT(first.health, enemies[i].health) << enemies[i].level;
}

} // namespace
