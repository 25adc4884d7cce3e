// The duel level with the game's own arenas and fighters: set-up and
// pairing, slow motion on strong hits, the handing over of a death to the
// match finish, the developer's Space key, and the content of every level.
#include "../support/EngineFixture.h"
#include "../support/GuidOf.h"

#include "combat/camera/CameraController.h"
#include "combat/characters/CharacterBase.h"
#include "combat/characters/EnemyImplementation.h"
#include "combat/characters/HealthComponent.h"
#include "combat/characters/PlayerImplementation.h"
#include "combat/finish/FatalityCharacter.h"
#include "combat/finish/FatalityStartScreen.h"
#include "combat/finish/LevelFinishController.h"
#include "combat/finish/SuccessfulActionUiController.h"
#include "combat/ragdoll/CharacterRagdollController.h"
#include "core/animation/AnimationEventKeys.h"
#include "core/time/TimeManager.h"
#include "core/utils/EventsManager.h"
#include "levels/catalogue/CommonLocationsSettings.h"
#include "levels/duel/Level.h"
#include "media/assets/GuidMapper.h"
#include "ui/screens/ScreensManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <string>
#include <vector>

using engine::SceneObject;

namespace {
// Real time isn't stretched by slow motion and goes on during a hit-stop, so the waits below last
// as long as they say whatever the time scale is.
double Now() { return engine::Time::RealtimeSinceStartup(); }
// The time manager's own value. The hit-stop test also reads engine::Time::TimeScale, which is
// what the physics steps follow.
float Scale() { return TimeManager::Instance()->CurrentValue(); }

/// A hit with no struck body (no push, no effects) of the given strength.
DamageInfo Hit(float strength, float damage) {
    DamageInfo info;
    info.Force = strength;
    // A multiplier of 1 leaves the force exactly as given, so tests can place it right at the
    // level's threshold.
    info.ForceMultiplier = 1;
    info.Damage = damage;
    return info;
}

// Returns the first match, or null. The search takes in inactive objects, because the fighters are
// switched off by the time the fatality test looks for their torso.
engine::Renderer* RendererNamed(engine::Component* root, const std::string& name) {
    for (engine::Renderer* r : root->GetComponentsInChildren<engine::Renderer>(true))
        if (r->GetSceneObject()->GetName() == name) return r;
    return nullptr;
}

/// Counts the events of one key of the events service.
struct EventCounter : IEventHandler {
    // Subscribes for exactly the life of the object, so the service keeps no pointer to a counter
    // that is gone. Create it before the action whose events it should count.
    explicit EventCounter(const char* key) : key(key) { EventsManager::Instance()->Subscribe(key, this); }
    ~EventCounter() override { EventsManager::Instance()->UnsubscribeAll(this); }
    void OnEvent(const std::string&, const EventParams&) override { ++count; }
    std::string key;
    int count = 0;
};
} // namespace

// Runs one duel level at a time without the main scene or the levels manager. Make fills level and
// adds the listener that fills results; Player, Enemy and RunUntilFinished work on those two
// fields, so call Make first. A test that makes a second level clears results itself.
class DuelLevelTest : public EngineFixture {
protected:
    void SetUp() override {
        // The base set-up comes first, since the lines below use the runtime and its managers.
        EngineFixture::SetUp();
        engine::Input::Attach(Runtime());
        // The main scene isn't loaded here, so the grading screen that a boss win opens has to be
        // listed by hand.
        ScreensManager::Instance()->screensAssets.push_back(AssetLink(GuidOf("Screens/FatalityStartScreen.json")));
        AddGameObject("SoundManager");
    }
    /// An object of the game's main scene, as the game has it (the sound manager and its clips).
    void AddGameObject(const std::string& name) {
        // Copies a single object out of the scene file, which spares the test the menu and the
        // levels manager that would come with the whole scene.
        auto scene = engine::Resources::ReadJsonFile(engine::Resources::DataRoot() + "/Scenes/Main.json");
        ASSERT_TRUE(scene);
        for (const auto& o : (*scene)["objects"])
            if (o.value("name", "") == name) {
                // Scene references start at the scene's root, a template's at its own.
                std::string text = o.dump();
                // Removes the object's own name from the front of each path and keeps the opening
                // quote: "SoundManager/Clips/Hit" becomes "Clips/Hit", 13 characters shorter. The
                // plain name without a slash isn't matched. Each pass removes one prefix, so the
                // loop ends when none is left.
                for (size_t at; (at = text.find("\"" + name + "/")) != std::string::npos;) text.erase(at + 1, name.size() + 1);
                engine::Template tmpl(nlohmann::json::parse(text), "Scenes/Main.json");
                engine::Instantiate(tmpl)->SetName(name);
                return;
            }
        // Reached only when no object matched, since a match returns from inside the loop.
        FAIL() << "no " << name << " in the main scene";
    }
    void TearDown() override {
        // The switch is static and would otherwise stay on for the next test.
        Level::SetDeveloperMode(false);
        EngineFixture::TearDown();
    }
    /// A level of the game, set up and started as the levels manager does.
    Level* Make(const std::string& path, const std::string& levelType = "") {
        auto tmpl = engine::Resources::LoadTemplate(path);
        // A function that returns a value can't use the ASSERT macros, so a failed check is
        // recorded here and null is returned; callers wrap the call in ASSERT_TRUE.
        EXPECT_TRUE(tmpl) << path;
        if (!tmpl) return nullptr;
        SceneObject* o = engine::Instantiate(*tmpl);
        level = o->GetComponent<Level>();
        EXPECT_TRUE(level) << path;
        if (!level) return nullptr;
        // Has to come before Initialize, so that the set-up already sees the type.
        if (!levelType.empty()) level->_levelType = levelType;
        level->Initialize();
        // Added before the start, so that no finish is missed. Each finish adds one entry, which
        // lets tests compare the whole vector and catch a second finish as well as a wrong result.
        level->OnLevelFinished.AddListener([this](const CommonLevelFinishInfo& info) { results.push_back(info.IsWin); });
        Frames(2);
        level->StartLevel();
        return level;
    }
    CharacterBase* Player() { return level->GetCharacter(CharacterTeam::Player); }
    CharacterBase* Enemy() { return level->GetCharacter(CharacterTeam::Enemy); }
    template <class F> void RunFor(double seconds, F done) {
        // The deadline is taken once, and the condition is tested before each frame, so a zero or
        // negative time runs no frame at all. The small allowance absorbs the rounding of summed
        // frame times: 0.1 s is six frames, and without it a sum just short of 0.1 would run a
        // seventh.
        double until = Now() + seconds;
        while (Now() < until - 1e-6 && !done()) Frames(1);
    }
    void RunFor(double seconds) {
        RunFor(seconds, [] { return false; });
    }
    void RunUntilFinished(double seconds = 20) {
        // Also returns when the time runs out, so the caller has to check results afterwards.
        RunFor(seconds, [&] { return !results.empty(); });
    }
    // Looks through the screens that exist, not just the current one, so a grading screen that has
    // already been left still counts.
    bool FatalityScreenEverMade() {
        for (ScreenBase* s : ScreensManager::Instance()->ExistedScreens())
            if (s->ScreenName() == "FatalityStartScreen") return true;
        return false;
    }
    void PressSpace() {
        // Press and release go into separate frames, so the game sees the key down for one whole
        // frame and up again before any later press.
        engine::Input::Queue(engine::InputEvent::KeyEvent(engine::KeyCode::Space, true));
        Frames(1);
        engine::Input::Queue(engine::InputEvent::KeyEvent(engine::KeyCode::Space, false));
        Frames(1);
    }

    Level* level = nullptr;
    std::vector<bool> results;
};

// Checks the links in both directions: the level to its fighters, and each fighter to the other as
// the target it looks at.
TEST_F(DuelLevelTest, SetUpKnowsThePlayerBeforeTheFightersAndPairsThem) {
    ASSERT_TRUE(Make("Levels/CityLevel1"));
    ASSERT_EQ(level->Characters().size(), 2u);
    CharacterBase* player = Player();
    CharacterBase* enemy = Enemy();
    ASSERT_TRUE(player && enemy);
    EXPECT_EQ(player, level->_playerCharacter);
    EXPECT_EQ(level->PlayerImplementation(), player->CharacterImplementation());
    EXPECT_EQ(level->GetPlayerImplementation(), level->PlayerImplementation());
    EXPECT_EQ(level->EnemyImplementation(), enemy->CharacterImplementation());
    // The bot finds its opponent through the level.
    EXPECT_EQ(level->EnemyImplementation()->GetNearestCharacter(), player);
    EXPECT_EQ(player->CharacterRagdoll()->LookTarget, enemy->CenterPoint());
    EXPECT_EQ(enemy->CharacterRagdoll()->LookTarget, player->CenterPoint());
    EXPECT_EQ(level->PlayerRagdollRoot(), player->CenterPoint());
    EXPECT_EQ(level->EnemyRagdollRoot(), enemy->CenterPoint());
    EXPECT_NEAR(level->PlayerForward().x, 1, 1e-4f); // the player faces the enemy along +x
    EXPECT_FLOAT_EQ(player->MinForce(), level->MinForce());
    EXPECT_EQ(level->GetCharacter(CharacterTeam::None), nullptr);
}

// With a hold of 0.5 s and hits at 0 and 0.1 s, the first hold would end at 0.5 and the second
// ends at 0.6. The checks fall at 0.55 and about 0.57, both still slow, and at about 0.63, when
// the hold is over.
TEST_F(DuelLevelTest, TwoStrongHitsHoldTheSlowMotionForTheDurationAfterTheSecond) {
    ASSERT_TRUE(Make("Levels/CityLevel1"));
    level->_timeScale = {0.25f, 0.1f};
    level->_duration = 0.5f;
    // A freeze at each hit would shift the times checked below.
    level->_hitStop = 0; // the hold alone
    HealthComponent* enemy = Enemy()->HealthComponent();
    double first = Now();
    ASSERT_TRUE(enemy->TryDamage(Hit(level->MinForce(), 0.5f)));
    RunFor(0.1);
    double second = Now();
    ASSERT_TRUE(enemy->TryDamage(Hit(level->MinForce() * 2, 0.5f)));
    // The wait is counted back from a fixed moment, so frames already run don't add up to an
    // error.
    RunFor(first + 0.5 + 0.05 - Now()); // where the first hit's hold would have ended
    EXPECT_TRUE(level->IsDamageSlowMotion());
    EXPECT_NEAR(Scale(), 0.25f, 1e-4f);
    RunFor(second + 0.5 - 2.0 / 60 - Now());
    EXPECT_NEAR(Scale(), 0.25f, 1e-4f);
    RunFor(4.0 / 60);
    EXPECT_FALSE(level->IsDamageSlowMotion());
    // The flag drops as soon as the hold ends, but the scale eases back to 1 and needs this extra
    // time.
    RunFor(0.2);
    EXPECT_NEAR(Scale(), 1.0f, 1e-4f);
}

TEST_F(DuelLevelTest, AStrongHitStopsTheFightForAFewFramesThenSlowsItAndEveryHitShakesByItsStrength) {
    ASSERT_TRUE(Make("Levels/CityLevel1"));
    level->_timeScale = {0.25f, 0.1f};
    level->_hitStop = 3.0f / 60;
    level->_hitShakeAmount = 0.12f;
    HealthComponent* enemy = Enemy()->HealthComponent();
    CameraController* rig = level->CameraController();
    ASSERT_TRUE(rig);

    // The shake grows with the force: 0.4 of the threshold gives 0.4 of the full amount, 0.12 *
    // 0.4 = 0.048.
    ASSERT_TRUE(enemy->TryDamage(Hit(level->MinForce() * 0.4f, 0.1f))); // a light one: shakes a little, no stop
    EXPECT_TRUE(rig->IsShake());
    float light = rig->CurrentShakeInfo().Amount;
    EXPECT_NEAR(light, 0.12f * 0.4f, 1e-4f);
    EXPECT_NEAR(Scale(), 1, 1e-4f);
    // Lets the light shake die out, so that the amount read after the next hit belongs to that hit
    // alone.
    RunFor(1);
    EXPECT_FALSE(rig->IsShake());

    ASSERT_TRUE(enemy->TryDamage(Hit(level->MinForce(), 0.1f)));
    EXPECT_NEAR(rig->CurrentShakeInfo().Amount, 0.12f, 1e-4f);
    // Hit-stop: game time stands still, so frames go on without a physics step
    // and the bodies stay exactly where the blow found them.
    EXPECT_TRUE(TimeManager::Instance()->IsFrozen());
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    EXPECT_TRUE(level->IsDamageSlowMotion());
    // Two counters tell a frozen game from a stalled one: during the stop the frame count must
    // rise while the physics step count stays put.
    const int steps = Runtime().Time().fixedStepCount;
    const long long frames = Runtime().Time().frameCount;
    const glm::vec3 torso = Enemy()->CenterPoint()->GetPosition();
    // Two frames lie inside the stop of three, so the check can't touch its end.
    RunFor(2.0 / 60);
    EXPECT_EQ(Runtime().Time().fixedStepCount, steps);
    EXPECT_GE(Runtime().Time().frameCount, frames + 2);
    EXPECT_EQ(Enemy()->CenterPoint()->GetPosition(), torso);
    // Goes past the end of the stop and leaves time for the scale to settle at the slow value,
    // where physics steps run again.
    RunFor(3.0 / 60 + 0.15);
    EXPECT_FALSE(TimeManager::Instance()->IsFrozen());
    EXPECT_NEAR(engine::Time::TimeScale(), 0.25f, 1e-3f) << "then the slow motion";
    EXPECT_GT(Runtime().Time().fixedStepCount, steps);
}

TEST_F(DuelLevelTest, AHitBelowMinForceChangesNothing) {
    ASSERT_TRUE(Make("Levels/CityLevel1"));
    // The largest float below the threshold. Together with the tests that hit with exactly
    // MinForce, it fixes the limit: equal counts as strong, anything less doesn't.
    float weak = std::nextafter(level->MinForce(), 0.0f);
    // The hit itself is still accepted; only the slow motion stays away.
    ASSERT_TRUE(Enemy()->HealthComponent()->TryDamage(Hit(weak, 0.5f)));
    EXPECT_FALSE(level->IsDamageSlowMotion());
    RunFor(0.3);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(DuelLevelTest, AFinishDuringTheSlowMotionCancelsThePendingReturn) {
    ASSERT_TRUE(Make("Levels/CityLevel1"));
    level->_duration = 0.5f;
    HealthComponent* enemy = Enemy()->HealthComponent();
    ASSERT_TRUE(enemy->TryDamage(Hit(level->MinForce(), 0.5f)));
    RunFor(0.2);
    ASSERT_TRUE(level->IsDamageSlowMotion());
    // The force is kept low so that this hit asks for no slow motion of its own, and any change of
    // scale comes from the finish.
    ASSERT_TRUE(enemy->TryDamage(Hit(1, 1000))); // a weak killing hit
    EXPECT_FALSE(level->IsDamageSlowMotion());
    // The finish sets its own time scale. A return left pending from the first hit would overwrite
    // it with 1 in the middle of the finish.
    float finishScale = level->LevelFinishController()->_winInfo.FinishTime.TimeScale;
    RunFor(0.9); // well past where the hit's hold would have eased back to 1
    EXPECT_NEAR(Scale(), finishScale, 1e-4f);
    RunUntilFinished();
    EXPECT_EQ(results, std::vector<bool>{true});
}

// The first death decides the duel. The second comes half a second later, while the finish is
// still waiting to report, and may neither change the result nor add another.
TEST_F(DuelLevelTest, ASecondDeathDuringTheFinishDelayChangesNothing) {
    ASSERT_TRUE(Make("Levels/DesertLevel1"));
    Enemy()->HealthComponent()->ForceKill();
    RunFor(0.5);
    Player()->HealthComponent()->ForceKill(); // a pellet still in flight, a death zone
    RunUntilFinished();
    // Two more seconds give a late second result the chance to show up in the vector.
    RunFor(2);
    EXPECT_EQ(results, std::vector<bool>{true});
    // And the other way round.
    engine::Destroy(level->GetSceneObject());
    results.clear();
    // The first finish left its own time scale behind, and the second duel must start at normal
    // speed.
    TimeManager::Instance()->SetDefaultImmediate();
    ASSERT_TRUE(Make("Levels/DesertLevel1"));
    Player()->HealthComponent()->ForceKill();
    RunFor(0.5);
    Enemy()->HealthComponent()->ForceKill();
    RunUntilFinished();
    RunFor(2);
    EXPECT_EQ(results, std::vector<bool>{false});
}

// A fatality needs both a boss level and a win. The third case is a boss level that is lost, and
// the second a win on a bonus level.
TEST_F(DuelLevelTest, OnlyABossWinOpensTheFatality) {
    struct Case {
        std::string path;
        bool playerWins;
        bool fatality;
    };
    // The case with the fatality stands last, because FatalityScreenEverMade would go on finding
    // its screen in any case after it.
    for (const Case& c : std::vector<Case>{{"Levels/CityLevel1", true, false},
                                           {"Levels/CityLevel2", true, false}, // a bonus level
                                           {"Levels/CityLevel3", false, false},
                                           {"Levels/CityLevel3", true, true}}) {
        SCOPED_TRACE(c.path + (c.playerWins ? " won" : " lost"));
        TimeManager::Instance()->SetDefaultImmediate();
        results.clear();
        ASSERT_TRUE(Make(c.path));
        (c.playerWins ? Enemy() : Player())->HealthComponent()->ForceKill();
        EXPECT_EQ(level->LevelFinishController()->IsFatality(), c.fatality);
        EXPECT_EQ(level->IsLevelFinished(), c.fatality); // a fatality counts as finished at once
        // Ends as soon as either outcome shows: a result or the grading screen.
        RunFor(3, [&] { return !results.empty() || ScreensManager::Instance()->GetCurrentScreen<FatalityStartScreen>(); });
        EXPECT_EQ(FatalityScreenEverMade(), c.fatality);
        if (!c.fatality) {
            RunUntilFinished();
            EXPECT_EQ(results, std::vector<bool>{c.playerWins});
        }
        // Disposing takes the level's handlers off before its objects go, and the frame after that
        // completes the removal before the next case.
        level->Dispose();
        engine::Destroy(level->GetSceneObject());
        Frames(1);
    }
}

TEST_F(DuelLevelTest, APerfectBossWinPlaysTheSequenceWithTheDuelsLooksToItsEnd) {
    ASSERT_TRUE(Make("Levels/DesertLevel3"));
    // Must exist before the kill, or it could miss the end of the sequence.
    EventCounter finished(AnimationEventKeys::FatalityFinish);
    SceneObject* fatality = level->GetSceneObject()->GetTransform()->Find("Fatality")->GetSceneObject();
    ASSERT_FALSE(fatality->IsActiveSelf());
    Enemy()->HealthComponent()->ForceKill();
    RunFor(2, [] { return ScreensManager::Instance()->GetCurrentScreen<FatalityStartScreen>() != nullptr; });
    FatalityStartScreen* screen = ScreensManager::Instance()->GetCurrentScreen<FatalityStartScreen>();
    ASSERT_TRUE(screen);
    RunFor(0.5);
    // Puts the indicator in the middle, where the grade is Perfect. No frame runs between this and
    // the tap, so the indicator can't move on before it is stopped.
    screen->_successfulAction->ApplyRatio(0.5f);
    auto corners = screen->_stopButton->GetSceneObject()->GetComponent<engine::RectTransform>()->GetWorldCorners();
    ASSERT_TRUE(engine::EventSystem::Tap((glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f));
    EXPECT_EQ(level->LevelFinishController()->FatalityGrade(), SuccessfulActionType::Perfect);
    // One second falls inside the sequence: the figures are on stage and no result has been
    // reported yet.
    RunFor(1.0);
    EXPECT_TRUE(fatality->IsActiveSelf());
    EXPECT_FALSE(Player()->GetSceneObject()->IsActiveSelf()); // the figures stand in for the fighters
    EXPECT_TRUE(results.empty());
    // The figures wear the fighters' looks.
    for (FatalityCharacter* figure : fatality->GetComponentsInChildren<FatalityCharacter>()) {
        CharacterBase* source = figure->SourceCharacter();
        ASSERT_TRUE(source);
        engine::Renderer* torso = RendererNamed(figure, "Torso");
        engine::Renderer* sourceTorso = RendererNamed(source, "Torso");
        ASSERT_TRUE(torso && sourceTorso);
        // Compares the shared material itself, so a figure with a similar but separate material
        // fails.
        EXPECT_EQ(torso->GetSharedMaterial(), sourceTorso->GetSharedMaterial());
    }
    RunFor(4, [&] { return !results.empty(); });
    // The end event must come exactly once, and the level reports its win only after the sequence.
    EXPECT_EQ(finished.count, 1);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_TRUE(level->LevelFinishController()->IsFatalityCompleted());
}

TEST_F(DuelLevelTest, SpaceKillsThePlayerThroughItsHealthOnlyInDeveloperMode) {
    ASSERT_TRUE(Make("Levels/CityLevel1"));
    // Without developer mode the key must do nothing, even after half a second.
    PressSpace();
    RunFor(0.5);
    EXPECT_TRUE(Player()->HealthComponent()->IsAlive());

    Level::SetDeveloperMode(true);
    PressSpace();
    EXPECT_FALSE(Player()->HealthComponent()->IsAlive());
    // Health and ragdoll are both checked, so the key must take the same road as a real death and
    // not merely report a loss.
    EXPECT_LE(Player()->HealthComponent()->CurrentHealth(), 0);
    EXPECT_TRUE(Player()->CharacterRagdoll()->IsKilled());
    RunUntilFinished();
    EXPECT_EQ(results, std::vector<bool>{false}); // a real loss, through the finish
}

TEST_F(DuelLevelTest, SpaceDoesNothingBeforeTheLevelStarts) {
    // Developer mode is on, so the missing StartLevel is the only thing left to hold the key back.
    Level::SetDeveloperMode(true);
    auto tmpl = engine::Resources::LoadTemplate("Levels/CityLevel1");
    // Built by hand because Make would start the level. The field is still filled, since Player
    // reads it.
    level = engine::Instantiate(*tmpl)->GetComponent<Level>();
    level->Initialize();
    PressSpace();
    EXPECT_TRUE(Player()->HealthComponent()->IsAlive());
}

TEST_F(DuelLevelTest, ALevelWithoutTwoFightersOrItsPartsSaysSo) {
    engine::LogCapture log;
    SceneObject* root = SceneObject::Create("Lonely");
    // A component added in code has none of the references that a level template brings, so the
    // set-up has to report each one and still get through.
    auto* lonely = root->AddComponent<Level>();
    auto fighter = engine::Resources::LoadTemplate("Fighters/EnemyFighter");
    ASSERT_TRUE(fighter);
    // Placed under the level's own object, where the level looks for its fighters.
    engine::Instantiate(*fighter, root->GetTransform());
    lonely->Initialize();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Level Lonely: 1 fighter(s)"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Level Lonely: _minForce"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Level Lonely: _playerCharacter is not set"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Level Lonely: _levelFinishController is not set"));
    EXPECT_EQ(lonely->PlayerImplementation(), nullptr);
    // Without a finish controller a death finishes at once.
    std::vector<bool> got;
    lonely->StartLevel();
    lonely->OnLevelFinished.AddListener([&](const CommonLevelFinishInfo& info) { got.push_back(info.IsWin); });
    // The only fighter is an enemy, so its death counts as a win.
    lonely->Characters()[0]->HealthComponent()->ForceKill();
    EXPECT_EQ(got, std::vector<bool>{true});
}

TEST_F(DuelLevelTest, DisposingEasesTimeBackAndLeavesNoHandler) {
    ASSERT_TRUE(Make("Levels/CityLevel1"));
    ASSERT_TRUE(Enemy()->HealthComponent()->TryDamage(Hit(level->MinForce(), 0.5f)));
    RunFor(0.2);
    // Disposed in the middle of the hold: the flag must drop at once, while the scale is given
    // half a second to ease back.
    level->Dispose();
    EXPECT_FALSE(level->IsDamageSlowMotion());
    RunFor(0.5);
    EXPECT_NEAR(Scale(), 1.0f, 1e-4f);
    // Shows that the level has unsubscribed; the fighter outlives the disposal and could otherwise
    // still call into it.
    EXPECT_EQ(Enemy()->HealthComponent()->OnDamage().Count(), 0);
    // A hit after the disposal reaches no level.
    Enemy()->HealthComponent()->TryDamage(Hit(level->MinForce(), 0.5f));
    EXPECT_FALSE(level->IsDamageSlowMotion());
}

// ---------------------------------------------------------------- content

TEST_F(DuelLevelTest, EveryCataloguedLevelIsADuelThatLoadsCleanly) {
    auto catalogue = engine::Resources::Load<CommonLocationsSettings>("Settings/LevelCatalogue");
    ASSERT_TRUE(catalogue);
    int levels = 0, bosses = 0, bonuses = 0, tutorials = 0;
    // Pointers into the catalogue's own lists, so that tutorial and main locations go through the
    // same loop. They hold as long as the catalogue is loaded and its lists don't grow.
    std::vector<CommonLocationInfo*> locations;
    for (auto& l : catalogue->_tutorialLocationInfos) locations.push_back(&l);
    for (auto& l : catalogue->_locationInfos) locations.push_back(&l);
    EXPECT_GE(locations.size(), 3u);
    for (CommonLocationInfo* location : locations) {
        for (CommonLevelInfo& info : location->LevelInfos) {
            // A new capture for each level, so that an error counts against the level that caused
            // it.
            engine::LogCapture log;
            CommonLevel* tmpl = info.LevelTemplate();
            ASSERT_TRUE(tmpl) << info.LevelTemplateAsset.AssetGuid;
            std::string name = tmpl->GetSceneObject()->GetName();
            SCOPED_TRACE(name);
            // Works on a copy and leaves the loaded template as it was.
            SceneObject* o = engine::Instantiate(*tmpl->GetSceneObject());
            auto* duel = o->GetComponent<Level>();
            ASSERT_TRUE(duel);
            duel->Initialize();
            Frames(3);
            EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << (log.Entries().empty() ? "" : log.Entries()[0].message);
            // The type is stored twice, in the catalogue entry and in the level itself, and the
            // two must agree.
            EXPECT_EQ(duel->LevelType(), info.Type);
            EXPECT_EQ(duel->Characters().size(), 2u);
            EXPECT_TRUE(duel->PlayerImplementation());
            EXPECT_TRUE(duel->EnemyImplementation());
            EXPECT_GT(duel->MinForce(), 0);
            EXPECT_GT(duel->_duration, 0);
            // Strictly between 0 and 1: zero would freeze the fight, and 1 would slow nothing.
            EXPECT_GT(duel->_timeScale.TimeScale, 0);
            EXPECT_LT(duel->_timeScale.TimeScale, 1);
            EXPECT_TRUE(duel->CameraController());
            EXPECT_TRUE(duel->CameraTargetController());
            ASSERT_TRUE(duel->LevelFinishController());
            // Checked before the loop, which would pass without a single check on an empty list.
            EXPECT_FALSE(duel->LevelFinishController()->_fatalitySwitcher.enabledSceneObjects.empty());
            for (SceneObject* s : duel->LevelFinishController()->_fatalitySwitcher.enabledSceneObjects)
                EXPECT_FALSE(s->IsActiveSelf());
            EXPECT_TRUE(duel->_selectionWeaponController);
            ++levels;
            // The comparison adds 1 or 0, so each total counts the levels that match.
            bosses += info.Type == "Boss";
            bonuses += info.Type == "Bonus";
            tutorials += duel->TutorialType() != "None";
            duel->Dispose();
            engine::Destroy(o);
            Frames(1);
        }
    }
    // Proves that the loop over both lists reached every level that the catalogue itself counts.
    EXPECT_EQ(levels, catalogue->LevelsCount());
    EXPECT_GE(bosses, 2);
    EXPECT_GE(bonuses, 1);
    EXPECT_GE(tutorials, 2);
}

// Plays the sequence by itself, without a level. The end event may not come in the first 2 s, must
// have come by 2.5 s, and is not repeated by 4.5 s.
TEST_F(DuelLevelTest, TheFinishingSequenceSignalsItsEndOnceWithinItsClip) {
    auto tmpl = engine::Resources::LoadTemplate("Finish/FatalitySequence");
    ASSERT_TRUE(tmpl);
    // Subscribed before the sequence is created, because it starts to play without any further
    // call.
    EventCounter finished(AnimationEventKeys::FatalityFinish);
    engine::LogCapture log;
    SceneObject* sequence = engine::Instantiate(*tmpl);
    Frames(60 * 2);
    EXPECT_EQ(finished.count, 0); // not before the end of the move
    Frames(30);
    EXPECT_EQ(finished.count, 1);
    Frames(120);
    EXPECT_EQ(finished.count, 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    engine::Destroy(sequence);
}
