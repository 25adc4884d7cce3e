// The game's start on the main scene and the session time.
#include "../support/EngineFixture.h"

#include "core/bootstrap/GameManager.h"
#include "core/bootstrap/SessionManager.h"
#include "core/states/GameStateManager.h"
#include "levels/lifecycle/CommonLevelsManager.h"
#include "media/sound/SoundManager.h"
#include "services/ads/AdvertisementManager.h"
#include "services/analytics/AttributionAnalytics.h"
#include "ui/screens/ScreensManager.h"

#include "engine/data/Template.h"
#include "engine/ui/Button.h"
#include "engine/log/Log.h"

class GameStartTest : public EngineFixture {};

TEST_F(GameStartTest, MainSceneStartsAdvertsThenLevelThenMusicAndEntersMenu) {
    engine::LogCapture log;
    ASSERT_TRUE(engine::LoadScene("Main"));
    Frames(1);
    std::vector<std::string> order;
    for (const auto& e : log.Entries()) order.push_back(e.message);
    auto index = [&](const std::string& text) {
        for (size_t i = 0; i < order.size(); ++i)
            if (order[i].find(text) != std::string::npos) return static_cast<int>(i);
        return -1;
    };
    EXPECT_GE(index("Advertising: starting"), 0);
    // Instance ids only grow: the advert service came into being before the level.
    ASSERT_TRUE(CommonLevelsManager::Instance()->CurrentLevel());
    EXPECT_LT(AdvertisementManager::Instance()->GetInstanceID(),
              CommonLevelsManager::Instance()->CurrentLevel()->GetInstanceID());
    EXPECT_EQ(SoundManager::Instance()->CurrentMusic(), "main_theme");
    EXPECT_TRUE(SoundManager::Instance()->audioSourcePool->MainTrackUnit()->IsPlaying());
    EXPECT_EQ(GameStateManager::Instance()->GetGameState(), GameState::Menu);
    EXPECT_EQ(ScreensManager::Instance()->CurrentScreenName(), "GameScreen");
    // Attribution starts only once advertising reported that it is up.
    EXPECT_FALSE(AttributionAnalytics::HasInstance());
    Frames(1);
    ASSERT_TRUE(AttributionAnalytics::HasInstance());
    EXPECT_TRUE(AttributionAnalytics::Instance()->IsSdkStarted());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(GameStartTest, PlayButtonStartsTheLevel) {
    ASSERT_TRUE(engine::LoadScene("Main"));
    Frames(2);
    auto* button = engine::SceneObject::Find("PlayButton");
    ASSERT_TRUE(button);
    ASSERT_TRUE(button->GetComponent<engine::Button>()->Click());
    EXPECT_EQ(GameStateManager::Instance()->GetGameState(), GameState::Game);
    EXPECT_EQ(CommonLevelsManager::Instance()->LevelsStarted(), 1);
}

TEST_F(GameStartTest, IngameTimeAddsRealTimeIncludingTimeInTheBackground) {
    SessionManager* session = SessionManager::Instance();
    Frames(60); // one real second
    EXPECT_NEAR(session->IngameTimeSeconds(), 1.0f, 1e-3f);
    Runtime().Pause(true);   // saves what has passed
    Frames(120);             // two seconds in the background still pass in real time
    Runtime().Pause(false);  // nothing happens on resume
    EXPECT_NEAR(session->IngameTimeSecondsStorage(), 1.0f, 1e-3f);
    EXPECT_NEAR(session->IngameTimeSeconds(), 3.0f, 1e-3f);
    EXPECT_NEAR(session->IngameTimeMinutes(), 3.0f / 60, 1e-4f);
}

TEST_F(GameStartTest, IngameTimeSurvivesARestart) {
    SessionManager::Instance();
    Frames(90);
    engine->Run(0); // the run's end pauses and quits: the session time is saved
    StartEngine();
    EXPECT_NEAR(SessionManager::Instance()->IngameTimeSecondsStorage(), 1.5f, 1e-3f);
}
