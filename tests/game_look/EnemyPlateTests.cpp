// The enemy's name plate is filled from the game's names in the real game
// (the manager sits in the main scene, unasked for until then), and naming
// it leaves the gameplay's seeded random sequence where it was.
#include "../combat_ragdoll/FighterFixture.h"

#include "combat/characters/CharacterCountrySettings.h"
#include "combat/characters/CharacterCoutryUi.h"
#include "core/bootstrap/GameManager.h"

#include "engine/math/Random.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace {

class EnemyPlateTest : public FighterFixture {};

TEST_F(EnemyPlateTest, TheEnemyIsNamedFromTheGamesListWithoutDrawingFromTheGameplaySequence) {
    auto names = engine::Resources::Load<CharacterCountrySettings>("Settings/CharacterCountrySettings");
    ASSERT_TRUE(names);
    ASSERT_FALSE(names->_names.empty());
    auto* manager = engine::SceneObject::Create("GameManager")->AddComponent<GameManager>();
    manager->_countrySettings = names;
    ASSERT_FALSE(GameManager::HasInstance()) << "nothing has asked for the manager yet, as in the game's first level";

    ASSERT_TRUE(Place("Fighters/EnemyFighter"));
    CharacterCoutryUi* plate = character->CoutryUi();
    ASSERT_TRUE(plate && plate->_name);
    engine::Random::Seed(7);
    engine::Random::State before = engine::Random::Default().GetState();
    level->Initialize();
    const std::string& shown = plate->_name->GetText();
    EXPECT_NE(std::find(names->_names.begin(), names->_names.end(), shown), names->_names.end()) << "'" << shown << "'";
    EXPECT_TRUE(engine::Random::Default().GetState() == before) << "the plate drew from the gameplay generator";
}

} // namespace
