// The fighter hub: set-up against its level, death, the level's finish, and
// the two team behaviours.
#include "../combat_ragdoll/FighterFixture.h"

#include "combat/characters/AutoDamageController.h"
#include "combat/characters/CharacterCoutryUi.h"
#include "combat/characters/CharacterInfoController.h"
#include "combat/characters/EnemyImplementation.h"
#include "combat/characters/FaceController.h"
#include "combat/characters/PlayerImplementation.h"
#include "core/save/StatisticsManager.h"
#include "ui/markers/CharacterInfoHealth.h"

#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

#include <cmath>
#include <limits>

namespace {

// Takes fighters built from templates through set-up, damage, the level's finish and disposal, and
// reads the outcome from the ragdoll, the face, the events and the attached widgets. Spawn gives a
// fighter that is already set up, while Place leaves level->Initialize to the test, so switch
// lists, name plates and health bars can be attached first. Damage enters through the health
// component and comes back as a kill event, a new face and a changed ragdoll. Dispose ends the
// subscriptions, which the widget tests prove by changing a value afterwards.
class CharacterBaseTest : public FighterFixture {};

// The 42 handed to Spawn is the level's minimum force, which must come back through the fighter's
// MinForce.
TEST_F(CharacterBaseTest, SetUpReadsTheLevelsThresholdAndBalancesFromTheRestPose) {
    engine::LogCapture log;
    ASSERT_TRUE(Spawn("Fighters/PlayerFighter", 42));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(character->MinForce(), 42);
    // The cast selects the interface part of the level, so the comparison is between pointers of
    // the same type.
    EXPECT_EQ(character->DuelLevel(), static_cast<IDuelLevel*>(level));
    EXPECT_EQ(character->CenterPoint(), Part("Torso")->GetTransform());
    EXPECT_FALSE(ragdoll->IsRagdollActive()); // the zero-strength notice of set-up is no hit
    EXPECT_EQ(character->FaceController()->CurrentFaceType(), FaceType::Idle);
}

class UnsetMinForce : public CharacterBaseTest, public ::testing::WithParamInterface<float> {};

// A refused threshold is replaced by infinity, which no finite blow can reach. The hit of 500 is
// therefore accepted as damage, taking 1 health, yet the ragdoll stays inactive.
TEST_P(UnsetMinForce, IsRefusedWithAnErrorAndNothingKnocksOut) {
    engine::LogCapture log;
    ASSERT_TRUE(Spawn("Fighters/PlayerFighter", GetParam()));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Level LabArena"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "_minForce"));
    EXPECT_EQ(character->MinForce(), std::numeric_limits<float>::infinity());
    EXPECT_FALSE(ragdoll->IsRagdollActive());
    ASSERT_TRUE(health->TryDamage(Hit(500, 1, 1)));
    EXPECT_FALSE(ragdoll->IsRagdollActive());
}

// NaN needs its own case because every ordered comparison with it is false, so a test for "zero or
// less" alone would let it through.
INSTANTIATE_TEST_SUITE_P(Values, UnsetMinForce, ::testing::Values(0.0f, -5.0f, std::nanf("")));

// The fighter is instantiated without a parent and initialised by hand, since there is no level to
// do it. It ends with the same infinite threshold as a level with an unusable value.
TEST_F(CharacterBaseTest, AFighterOutsideAnyLevelSaysSoAndHasNoKnockOuts) {
    engine::LogCapture log;
    auto fighter = engine::Resources::LoadTemplate("Fighters/PlayerFighter");
    character = engine::Instantiate(*fighter)->GetComponent<CharacterBase>();
    character->Initialize();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no level above it"));
    EXPECT_EQ(character->MinForce(), std::numeric_limits<float>::infinity());
}

TEST_F(CharacterBaseTest, DeathHidesTheAliveObjectsTearsDownAndTellsOnce) {
    ASSERT_TRUE(Place());
    auto* badge = engine::SceneObject::Create("AliveBadge", character->GetTransform());
    auto* cross = engine::SceneObject::Create("DeadCross", character->GetTransform());
    // The badge starts active and must be hidden by death, while the cross must be active
    // afterwards; the two lists give each object its side of the switch.
    character->_aliveSwitcher.enabledSceneObjects = {badge};
    character->_aliveSwitcher.disabledSceneObjects = {cross};
    level->Initialize();
    level->StartLevel();
    int killed = 0;
    CharacterBase* who = nullptr;
    character->OnKilled().Add(this, [&](CharacterBase* c) { ++killed, who = c; });
    // The damage of 10 is the fighter's full health, so this one hit kills.
    ASSERT_TRUE(health->TryDamage(Hit(60, 1, 10, "Head")));
    EXPECT_EQ(killed, 1);
    EXPECT_EQ(who, character);
    EXPECT_FALSE(badge->IsActiveSelf());
    EXPECT_TRUE(cross->IsActiveSelf());
    EXPECT_TRUE(ragdoll->IsKilled());
    EXPECT_FALSE(ragdoll->IsEnabled());
    EXPECT_EQ(character->FaceController()->CurrentFaceType(), FaceType::Death);
    // The level disposes every fighter again when it goes.
    level->Dispose();
    EXPECT_EQ(killed, 1);
    // A dead and disposed fighter still answers a hit, by refusing it.
    EXPECT_FALSE(health->TryDamage(Hit(60, 1, 1)));
    Seconds(2);
    EXPECT_TRUE(AllDrivesAt(25));
}

// The event list holds both changes: true from the test's own switch and false from the level's
// finish. A finish that merely cleared the flag without raising the event would leave the list one
// short.
TEST_F(CharacterBaseTest, AtTheLevelsFinishTheLivingWinnerDropsTheRifleAndShowsWin) {
    ASSERT_TRUE(Spawn());
    std::vector<bool> rifle;
    character->OnRifleWeaponChanged().Add(this, [&](bool on) { rifle.push_back(on); });
    character->SwitchRifle(true);
    level->FinishLevel(true);
    EXPECT_EQ(rifle, (std::vector<bool>{true, false}));
    EXPECT_FALSE(character->IsRifle());
    EXPECT_EQ(character->FaceController()->CurrentFaceType(), FaceType::Win);
}

// Two separate cases share this test, and the second Spawn supplies a new fighter. In the second
// case the level is won, but the fighter was killed by 10 damage beforehand, so it keeps both its
// rifle and the Death face.
TEST_F(CharacterBaseTest, AtALostLevelThePlayerKeepsItsFaceAndADeadFighterDoesNothing) {
    ASSERT_TRUE(Spawn());
    level->FinishLevel(false);
    EXPECT_EQ(character->FaceController()->CurrentFaceType(), FaceType::Idle);

    ASSERT_TRUE(Spawn());
    character->SwitchRifle(true);
    ASSERT_TRUE(health->TryDamage(Hit(5, 1, 10)));
    level->FinishLevel(true);
    EXPECT_TRUE(character->IsRifle());
    EXPECT_EQ(character->FaceController()->CurrentFaceType(), FaceType::Death);
}

// Pitching the torso by 30 degrees leaves a horizontal part of cos 30, about 0.866, once y is
// dropped. Callers that need a unit vector must normalise the result themselves.
TEST_F(CharacterBaseTest, TheForwardIsTheCentresFacingWithoutItsVerticalPart) {
    ASSERT_TRUE(Spawn());
    Part("Torso")->GetTransform()->SetRotation(engine::EulerToQuat({-30, 0, 0}));
    glm::vec3 forward = character->CurrentForward();
    EXPECT_FLOAT_EQ(forward.y, 0);
    EXPECT_NEAR(forward.z, std::cos(glm::radians(30.0f)), 1e-5f); // not renormalised
    int fired = 0;
    character->OnFireEvent().Add(this, [&] { ++fired; });
    character->Attack();
    character->AutoDamageController()->Punch();
    // Attack and the auto damage controller's Punch each raise the fire event once.
    EXPECT_EQ(fired, 2);
}

TEST_F(CharacterBaseTest, TheEnemyFindsThePlayerOfItsDuel) {
    ASSERT_TRUE(Place("Fighters/EnemyFighter"));
    // The second fighter is instantiated by hand, so the fixture's character goes on meaning the
    // enemy.
    auto* enemy = character;
    auto playerTemplate = engine::Resources::LoadTemplate("Fighters/PlayerFighter");
    auto* player = engine::Instantiate(*playerTemplate, arena->GetTransform())->GetComponent<CharacterBase>();
    player->GetTransform()->SetPosition({0, 0, -2});
    // Both fighters must be under the arena before this call, because the set-up is what pairs
    // them.
    level->Initialize();
    auto* behaviour = dynamic_cast<EnemyImplementation*>(enemy->CharacterImplementation());
    ASSERT_TRUE(behaviour);
    EXPECT_EQ(behaviour->GetNearestCharacter(), player);
    ASSERT_TRUE(behaviour->CurrentSettings());
    EXPECT_GT(behaviour->CurrentSettings()->MaxDistanceToEnemyForAttack(), 0);
    EXPECT_EQ(enemy->CharacterTeam(), CharacterTeam::Enemy);
    EXPECT_EQ(player->CharacterTeam(), CharacterTeam::Player);
    // The two are paired: each ragdoll looks at the other's centre.
    EXPECT_EQ(enemy->CharacterRagdoll()->LookTarget, player->CenterPoint());
    EXPECT_EQ(player->CharacterRagdoll()->LookTarget, enemy->CenterPoint());
}

// The stored name must reach the plate at set-up and again on each later change while the level
// lives. StatisticsManager is a shared instance that can still change after Dispose, so the last
// rename checks that the plate has let go of it.
TEST_F(CharacterBaseTest, ThePlayersPlateShowsTheStoredNameAndNoFlag) {
    ASSERT_TRUE(Place());
    auto* plate = engine::SceneObject::Create("Plate", character->GetTransform());
    auto* ui = plate->AddComponent<CharacterCoutryUi>();
    ui->_name = engine::SceneObject::Create("Name", plate->GetTransform())->AddComponent<engine::Text>();
    ui->_country = engine::SceneObject::Create("Flag", plate->GetTransform())->AddComponent<engine::UiImage>();
    // Set before the level is initialised, since the name is filled in during set-up.
    character->_coutryUi = ui;
    StatisticsManager::Instance()->SetPlayerName("Rin");
    level->Initialize();
    EXPECT_EQ(ui->_name->GetText(), "Rin");
    EXPECT_FALSE(ui->_country->GetSceneObject()->IsActiveSelf());
    StatisticsManager::Instance()->SetPlayerName("Sol");
    EXPECT_EQ(ui->_name->GetText(), "Sol");
    level->Dispose();
    StatisticsManager::Instance()->SetPlayerName("Tam");
    EXPECT_EQ(ui->_name->GetText(), "Sol"); // no longer listening
}

TEST_F(CharacterBaseTest, TheHealthBarFollowsTheFighterFromSetUpToTearDown) {
    ASSERT_TRUE(Place());
    auto* barObject = engine::SceneObject::Create("HealthBar");
    auto* bar = barObject->AddComponent<CharacterInfoHealth>();
    bar->_currentHealthBar = engine::SceneObject::Create("Current", barObject->GetTransform())->AddComponent<engine::UiImage>();
    bar->_fallingHealthBar = engine::SceneObject::Create("Falling", barObject->GetTransform())->AddComponent<engine::UiImage>();
    ASSERT_TRUE(character->InfoController());
    character->InfoController()->_characterInfoHealth = bar;
    level->Initialize();
    EXPECT_EQ(bar->Target, character);
    EXPECT_FLOAT_EQ(bar->_currentHealthBar->GetFillAmount(), 1);
    ASSERT_TRUE(health->TryDamage(Hit(5, 1, 3)));
    // 10 - 3 leaves 7 of 10 health, a fill of 0.7.
    EXPECT_FLOAT_EQ(bar->_currentHealthBar->GetFillAmount(), 0.7f);
    level->Dispose();
    // A bar that was still subscribed would drop to 0.2 here.
    character->HealthComponent()->SetCurrentHealth(2);
    EXPECT_FLOAT_EQ(bar->_currentHealthBar->GetFillAmount(), 0.7f); // no longer listening
}

// The plate copes with each widget being absent on its own: first both are missing, then only the
// name text is.
TEST_F(CharacterBaseTest, APlateWithoutWidgetsIsSkippedAndAFlagShowsWhenGiven) {
    auto* plate = engine::SceneObject::Create("Plate")->AddComponent<CharacterCoutryUi>();
    plate->Initialize({"Ivan", "Sprites/circle.png"}); // no widgets: nothing to do
    plate->_country = engine::SceneObject::Create("Flag")->AddComponent<engine::UiImage>();
    // Hidden first, so that the active flag checked below can only come from Initialize.
    plate->_country->GetSceneObject()->SetActive(false);
    plate->Initialize({"Ivan", "Sprites/circle.png"});
    EXPECT_TRUE(plate->_country->GetSceneObject()->IsActiveSelf());
    EXPECT_TRUE(plate->_country->GetSprite());
}

} // namespace
