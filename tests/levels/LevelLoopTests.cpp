// The catalogue order, the level lifecycle and the loop of the game.
#include "../support/DuelEnding.h"
#include "../support/EngineFixture.h"
#include "../support/RewardChoice.h"
#include "../support/ReturningPlayer.h"

#include "core/save/StatisticsManager.h"
#include "core/states/GameStateManager.h"
#include "combat/characters/CharacterBase.h"
#include "combat/characters/HealthComponent.h"
#include "levels/catalogue/CommonLocationsSettings.h"
#include "levels/duel/Level.h"
#include "levels/lifecycle/CommonLevelsManager.h"
#include "levels/results/FinishLoseScreen.h"
#include "levels/results/FinishWinScreen.h"
#include "ui/screens/ScreensManager.h"

#include "engine/core/SceneObject.h"
#include "engine/data/Resources.h"
#include "engine/log/Log.h"
#include "engine/render/RenderSettings.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <fstream>

using engine::SceneObject;

namespace {
// A tap through the UI event system at the middle of the named button, as a player's finger.
void Click(const char* name) {
    SceneObject* o = SceneObject::Find(name);
    ASSERT_TRUE(o) << name;
    auto* rect = o->GetComponent<engine::RectTransform>();
    ASSERT_TRUE(rect) << name;
    auto corners = rect->GetWorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their mean is the centre: (100, 40) and (300,
    // 100) give (200, 70).
    glm::vec2 middle = (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
    bool clicked = false;
    // The tap may land on something lying over the button, so the flag records that this very
    // button was clicked. The listener holds a reference to a local variable and is taken off
    // again after the tap.
    auto token = o->GetComponent<engine::Button>()->onClick.AddListener([&] { clicked = true; });
    ASSERT_TRUE(engine::EventSystem::Tap(middle)) << name;
    o->GetComponent<engine::Button>()->onClick.RemoveListener(token);
    ASSERT_TRUE(clicked) << name << " was not under the pointer at " << middle.x << "," << middle.y;
}
} // namespace

// Drives the real game from its main scene. A test calls Boot first, then PlayToFinish for each
// level, then clicks the button of the result screen. The fields nextWin and fightFrames are set
// before PlayToFinish and keep their value for the levels after it.
class LevelLoopTest : public EngineFixture {
protected:
    void Boot() {
        // A returning player: consent given, today's reward claimed; no popup covers the menu.
        returning_player::Save();
        // The save has to be in place before the scene loads, because the managers start from it.
        ASSERT_TRUE(engine::LoadScene("Main"));
        Frames(2);
    }
    CommonLevelsManager* Levels() { return CommonLevelsManager::Instance(); }
    /// Steps frames until `name` is the current screen and visible (hide animations take a few frames).
    void WaitForScreen(const std::string& name) {
        // At 1/60 s a frame, 900 frames allow 15 seconds before the wait fails.
        for (int i = 0; i < 900; ++i) { // a boss win's fatality plays for a few seconds first
            ScreenBase* s = ScreensManager::Instance()->CurrentScreen();
            if (s && s->ScreenName() == name && s->IsActive() && !s->IsHiding()) return;
            // The grading screen can come up at any moment of the wait, so it is looked for on
            // every frame.
            duel_ending::StopGradingIfShown();
            Frames(1);
        }
        FAIL() << name << " did not come up";
    }
    GameState State() { return GameStateManager::Instance()->GetGameState(); }
    /// Plays the current level to its end: the loser's fighter dies shortly after the start.
    void PlayToFinish() {
        // LevelsLost is a running total. Only its growth since this point tells a loss now from
        // one of an earlier level, and so which result screen to wait for below.
        lostBefore = Levels()->LevelsLost();
        WaitForScreen("GameScreen");
        Click("PlayButton");
        ASSERT_EQ(State(), GameState::Game);
        Frames(fightFrames);
        // Set, not added to, so that it measures this level alone. The loop below then adds one
        // for each frame until the state leaves Game.
        playedFrames = fightFrames;
        ASSERT_TRUE(duel_ending::KillLoser(nextWin));
        for (int i = 0; i < 900 && State() == GameState::Game; ++i) {
            duel_ending::StopGradingIfShown(); // a boss win's fatality
            Frames(1);
            ++playedFrames;
        }
        ASSERT_EQ(State(), GameState::Finish);
        WaitForScreen(Levels()->LevelsLost() > lostBefore ? "FinishLoseScreen" : "FinishWinScreen");
        reward_choice::TakePlainIfShown([this](int n) { Frames(n); });
    }
    int lostBefore = 0;
    // True kills the enemy, false the player.
    bool nextWin = true;
    int fightFrames = 10;  // before the loser dies
    int playedFrames = 0;  // from the play button to the finish, 1/60 s each
};

// The catalogue has two tutorial levels and six main ones. Fourteen wins are therefore the
// tutorials and two full passes of the main levels, 2 + 6 + 6, and the second pass starts again at
// number 3.
TEST_F(LevelLoopTest, CatalogueNumbersRunThroughTutorialsOnceThenMainLocationsForever) {
    Boot();
    CommonLocationsSettings* catalogue = Levels()->CurrentLocationsSettings();
    ASSERT_TRUE(catalogue);
    EXPECT_EQ(catalogue->LevelsCount(), 8);
    std::vector<int> numbers;
    for (int i = 0; i < 14; ++i) {
        // Read before playing, because after NextButton the current level is already the next one.
        numbers.push_back(Levels()->CurrentLevelAnalytics().LevelNumber);
        PlayToFinish();
        Click("NextButton");
        ASSERT_EQ(State(), GameState::Menu);
    }
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 3, 4, 5, 6, 7, 8}));
    // The saved index isn't wrapped to the size of the catalogue but keeps growing with each
    // location completed.
    EXPECT_EQ(StatisticsManager::Instance()->CurrentLocationIndex(), 1 + 2 + 2); // tutorial, two passes of two main
}

TEST_F(LevelLoopTest, PlayFinishNextAppliesTheNextLocationEnvironment) {
    Boot();
    EXPECT_EQ(State(), GameState::Menu);
    EXPECT_EQ(ScreensManager::Instance()->CurrentScreenName(), "GameScreen");
    EXPECT_FALSE(engine::RenderSettings::GetFog()); // the tutorial location has none
    // Two wins use up the tutorial location, which leaves the third level loaded in the menu but
    // not started.
    for (int i = 0; i < 2; ++i) {
        PlayToFinish();
        EXPECT_EQ(ScreensManager::Instance()->CurrentScreenName(), "FinishWinScreen");
        Click("NextButton");
    }
    // Third level: the first main location, with fog.
    EXPECT_EQ(Levels()->CurrentLocationInfo()->LocationName, "Night City");
    EXPECT_TRUE(engine::RenderSettings::GetFog());
    EXPECT_EQ(engine::RenderSettings::GetFogMode(), engine::FogMode::Linear);
    EXPECT_FLOAT_EQ(engine::RenderSettings::GetFogEndDistance(), 70);
    EXPECT_EQ(engine::RenderSettings::GetSkybox(), Levels()->CurrentLocationInfo()->SkyboxMaterial);
    StatisticsManager* s = StatisticsManager::Instance();
    EXPECT_EQ(s->StartedLevelsCount(), 2);
    EXPECT_EQ(s->CompletedLevelsCount(), 2);
    // LevelCount belongs to the level now waiting in the menu, so it is one ahead of the two
    // started levels.
    EXPECT_EQ(Levels()->CurrentLevelAnalytics().LevelCount, 3);
    EXPECT_EQ(Levels()->CurrentLevelAnalytics().LevelName, "citylevel1");
}

// A retry keeps the level's name and index, yet LevelCount rises from 1 to 2: it follows the
// starts, not the position in the catalogue.
TEST_F(LevelLoopTest, ALossReplaysTheSameLevelAndCountsOnlyTheStart) {
    Boot();
    nextWin = false;
    // Kept before the fight, to compare with the level that the retry brings up.
    std::string name = Levels()->CurrentLevelAnalytics().LevelName;
    PlayToFinish();
    EXPECT_EQ(ScreensManager::Instance()->CurrentScreenName(), "FinishLoseScreen");
    Click("RetryButton");
    StatisticsManager* s = StatisticsManager::Instance();
    EXPECT_EQ(s->CurrentLocationLevelIndex(), 0);
    EXPECT_EQ(s->CompletedLevelsCount(), 0);
    EXPECT_EQ(s->StartedLevelsCount(), 1);
    EXPECT_EQ(Levels()->CurrentLevelAnalytics().LevelName, name);
    EXPECT_EQ(Levels()->CurrentLevelAnalytics().LevelCount, 2);
    EXPECT_EQ(Levels()->LevelsLost(), 1);
}

// Eight wins split into seven ordinary ones and one bonus. The loop number stays 1 through all
// eight, tutorials included, and becomes 2 once the ninth level is the current one.
TEST_F(LevelLoopTest, BonusWinsCountApartAndLoopAdvancesAfterAFullPass) {
    Boot();
    StatisticsManager* s = StatisticsManager::Instance();
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(Levels()->CurrentLevelAnalytics().LevelLoop, 1) << i;
        PlayToFinish();
        Click("NextButton");
    }
    EXPECT_EQ(s->CompletedBonusLevelsCount(), 1); // CityLevel2 is the bonus level
    EXPECT_EQ(s->CompletedLevelsCount(), 7);
    EXPECT_EQ(Levels()->CurrentLevelAnalytics().LevelLoop, 2);
}

// The first finish decides. It is followed by a call with the opposite result from inside its own
// event and by a repeat after it has returned, and neither may raise the event or count again.
TEST_F(LevelLoopTest, ASecondFinishOfTheSameLevelCountsOnce) {
    Boot();
    CommonLevel* level = Levels()->CurrentLevel();
    int reentered = 0;
    // A handler that finishes again from inside the finish (a late pellet, a death zone).
    level->OnLevelFinished.AddListener([&](const CommonLevelFinishInfo&) {
        // If the nested call below raised the event once more, this handler would run again and
        // the count would pass 1.
        ++reentered;
        level->FinishLevel(false);
    });
    WaitForScreen("GameScreen");
    Click("PlayButton");
    level->FinishLevel(true);
    level->FinishLevel(true);
    EXPECT_EQ(reentered, 1);
    EXPECT_EQ(StatisticsManager::Instance()->CompletedLevelsCount(), 1);
    EXPECT_EQ(Levels()->LevelsWon(), 1);
    // Zero here shows that the nested finish(false) did not overturn the win.
    EXPECT_EQ(Levels()->LevelsLost(), 0);
}

TEST_F(LevelLoopTest, MissingLevelTemplateIsLoggedAndTheGameKeepsItsLevel) {
    Boot();
    CommonLevel* before = Levels()->CurrentLevel();
    CommonLevelInfo broken;
    broken.LevelTemplateAsset.AssetGuid = "00000000000000000000000000000000";
    engine::LogCapture log;
    // The capture above is already open, so the error logged by this call falls into it.
    Levels()->CreateLevel(&broken, Levels()->CurrentLocationInfo());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Can't create the level"));
    // The failed creation must leave the very same level object in place, and the steps below show
    // that it can still be played.
    EXPECT_EQ(Levels()->CurrentLevel(), before);
    EXPECT_EQ(State(), GameState::Menu);
    WaitForScreen("GameScreen");
    Click("PlayButton");
    EXPECT_EQ(State(), GameState::Game);
}

// Needs no scene or save, so it makes its own runtime instead of using the fixture.
TEST(CatalogueTest, EmptyMainListIsRefusedInsteadOfLooping) {
    engine::Runtime runtime;
    CommonLocationsSettings empty;
    engine::LogCapture log;
    EXPECT_EQ(empty.CurrentLocation(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no main location"));
    CommonLocationsSettings hollow;
    // A search that steps past locations without levels would go round these two for ever, so it
    // has to give up and return null.
    hollow._locationInfos.resize(2); // locations without levels
    EXPECT_EQ(hollow.CurrentLocation(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no main location of the catalogue has a level"));
    // Index 5 falls on the second of two locations, since 5 mod 2 is 1. Looking up by index
    // doesn't ask whether the location has levels.
    EXPECT_EQ(hollow.LocationByIndex(5), &hollow._locationInfos[1]);
}

namespace {
// Reads one JSON object from each line that isn't empty. The ordered_json type keeps the keys as
// they were written, where plain nlohmann::json would sort them and hide a wrong order. A file
// that can't be opened gives an empty list.
std::vector<nlohmann::ordered_json> Events(const std::filesystem::path& saveDir) {
    std::vector<nlohmann::ordered_json> events;
    std::ifstream in(saveDir / "analytics" / "events.jsonl");
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) events.push_back(nlohmann::ordered_json::parse(line));
    return events;
}
std::vector<std::string> Keys(const nlohmann::ordered_json& params) {
    std::vector<std::string> keys;
    for (auto it = params.begin(); it != params.end(); ++it) keys.push_back(it.key());
    return keys;
}
} // namespace

TEST_F(LevelLoopTest, StartAndFinishEventsCarryTheirParametersInOrder) {
    Boot();
    // Three seconds of fight give the time parameter a value that doesn't round to zero.
    fightFrames = 180;
    PlayToFinish();
    auto events = Events(saveDir); // forced out at each level event
    const nlohmann::ordered_json* start = nullptr;
    const nlohmann::ordered_json* finish = nullptr;
    // The last event of each name wins. The pointers lead into the vector, which must not change
    // while they are in use.
    for (const auto& e : events) {
        if (e["event"] == "level_start") start = &e;
        if (e["event"] == "level_finish") finish = &e;
    }
    ASSERT_TRUE(start && finish);
    // The finish event must repeat the eight parameters of the start event in the same order and
    // add its own three at the end.
    const std::vector<std::string> level = {"level_number", "level_name", "level_count", "level_diff",
                                            "level_loop",   "level_random", "level_type", "game_mode"};
    EXPECT_EQ(Keys((*start)["params"]), level);
    std::vector<std::string> finishKeys = level;
    for (const char* k : {"progress", "time", "result"}) finishKeys.push_back(k);
    EXPECT_EQ(Keys((*finish)["params"]), finishKeys);
    const auto& p = (*finish)["params"];
    EXPECT_EQ(p["level_number"], 1);
    EXPECT_EQ(p["level_name"], "tutoriallevel1");
    EXPECT_EQ(p["level_random"], false);
    // Progress is sent as text, while time below is a number.
    EXPECT_EQ(p["progress"], "100");
    // For example, 190 frames are 3.17 seconds, reported as 3.
    EXPECT_EQ(p["time"], std::round(playedFrames / 60.0)); // real seconds of play, the finish included
    EXPECT_EQ(p["result"], "win");
    EXPECT_EQ(StatisticsManager::Instance()->StartedLevelsCount(), 1);
}

// Saved progress (location and level index) and the display's frame rate.
struct MenuWait {
    int location, level, fps;
};
// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the one from the fixture.
class MenuWaitTest : public LevelLoopTest, public testing::WithParamInterface<MenuWait> {};

TEST_P(MenuWaitTest, InTheMenuTheFightersWaitUnhurtWhereTheLevelPutThem) {
    const MenuWait p = GetParam();
    // Written before Boot, so that the game comes up at this level.
    engine::SaveStore::Save(StatisticsManager::CurrentLocationIndexKey, p.location);
    engine::SaveStore::Save(StatisticsManager::CurrentLocationLevelIndexKey, p.level);
    Boot();
    auto* level = dynamic_cast<Level*>(Levels()->CurrentLevel());
    ASSERT_TRUE(level);
    SCOPED_TRACE(level->GetSceneObject()->GetName());
    std::vector<glm::vec3> start;
    for (CharacterBase* c : level->Characters()) start.push_back(c->CenterPoint()->GetPosition());
    ASSERT_EQ(start.size(), 2u);
    // Always twenty seconds, cut differently: 400 steps of 0.05 s at 20 fps, 2880 steps at 144
    // fps.
    Frames(p.fps * 20, 1.0 / p.fps); // twenty seconds of a player reading the menu
    ASSERT_EQ(State(), GameState::Menu);
    for (size_t i = 0; i < start.size(); ++i) {
        CharacterBase* c = level->Characters()[i];
        SCOPED_TRACE(c->GetSceneObject()->GetName());
        glm::vec3 now = c->CenterPoint()->GetPosition();
        // Only the distance along the ground counts; a fighter may settle or sway in height.
        EXPECT_LT(glm::length(glm::vec2(now.x - start[i].x, now.z - start[i].z)), 0.3f) << "walked in the menu";
        EXPECT_EQ(c->HealthComponent()->CurrentHealth(), c->HealthComponent()->StartHealth()) << "hurt in the menu";
    }
}

// Three places in the catalogue run at 60 fps, then the first level at four other rates, so a
// failure points either to a level or to the frame rate.
INSTANTIATE_TEST_SUITE_P(LevelsAndFrameRates, MenuWaitTest,
                         testing::Values(MenuWait{0, 0, 60}, MenuWait{1, 2, 60}, MenuWait{2, 0, 60}, // tutorial, city boss, desert
                                         MenuWait{0, 0, 20}, MenuWait{0, 0, 30}, MenuWait{0, 0, 120}, MenuWait{0, 0, 144}));
