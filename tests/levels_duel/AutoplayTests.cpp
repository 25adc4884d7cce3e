// The autoplay bot playing the real game from the main scene: through the
// menu, the duel, the result screens and on, with the run's counters kept
// equal to the saved ones.
#include "../support/EngineFixture.h"
#include "../support/GuidOf.h"

#include "combat/characters/CharacterBase.h"
#include "combat/characters/HealthComponent.h"
#include "core/save/StatisticsManager.h"
#include "core/states/GameStateManager.h"
#include "combat/finish/FatalityStartScreen.h"
#include "combat/finish/SuccessfulActionUiController.h"
#include "lab/AutoplayDriver.h"
#include "lab/DuelRunStatistics.h"
#include "levels/duel/Level.h"
#include "levels/lifecycle/CommonLevelsManager.h"
#include "media/assets/GuidMapper.h"
#include "services/ads/AdvertisementManager.h"
#include "ui/screens/ScreensManager.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Resources.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/mobile/MediationSdk.h"
#include "engine/mobile/OfflineMediationSdk.h"
#include "engine/storage/SaveStore.h"

#include <cmath>
#include <vector>


class AutoplayTest : public EngineFixture {
protected:
    void Boot() {
        engine::Input::Attach(Runtime());
        ASSERT_TRUE(engine::LoadScene("Main"));
        // The scene may not list the grading screen yet; the game needs it for boss wins.
        auto& links = ScreensManager::Instance()->screensAssets;
        std::string guid = GuidOf("Screens/FatalityStartScreen.json");
        bool listed = false;
        for (const AssetLink& l : links) listed = listed || l.AssetGuid == guid;
        if (!listed) links.push_back(AssetLink(guid));
        DuelRunStatistics::Instance()->DummyCall();
        AutoplayDriver::Instance()->DummyCall();
        Frames(2);
    }
    Level* CurrentLevel() { return dynamic_cast<Level*>(CommonLevelsManager::Instance()->CurrentLevel()); }
};

TEST_F(AutoplayTest, TheBotStartsTheDuelAndSteersThePlayerTowardsTheEnemy) {
    Boot();
    Level* level = CurrentLevel();
    ASSERT_TRUE(level);
    float startX = level->PlayerRagdollRoot()->GetPosition().x;
    float enemyX = level->EnemyRagdollRoot()->GetPosition().x;
    for (int i = 0; i < 600 && GameStateManager::Instance()->GetGameState() != GameState::Game; ++i) Frames(1);
    ASSERT_EQ(GameStateManager::Instance()->GetGameState(), GameState::Game);
    EXPECT_GE(AutoplayDriver::Instance()->Taps(), 1);
    float closest = std::fabs(enemyX - startX);
    for (int i = 0; i < 60 * 6; ++i) {
        Frames(1);
        if (CurrentLevel() != level || level->IsLevelFinished()) break;
        closest = std::min(closest, std::fabs(level->EnemyRagdollRoot()->GetPosition().x - level->PlayerRagdollRoot()->GetPosition().x));
    }
    EXPECT_GE(AutoplayDriver::Instance()->Presses(), 1);
    EXPECT_LT(closest, std::fabs(enemyX - startX) - 0.5f) << "the fighters never closed in";
}

TEST_F(AutoplayTest, AFewLevelsEndEachByAWinOrALossAndTheSaveAgreesWithTheRun) {
    Boot();
    DuelRunStatistics* stats = DuelRunStatistics::Instance();
    stats->SetLevelsLimit(4);
    const long long most = 60LL * 60 * 6; // six minutes of play at most
    engine->Run(most);                    // returns when the limit asks the game to quit
    EXPECT_LT(engine->FramesRun(), most) << "the levels limit did not stop the game";
    EXPECT_EQ(stats->LevelsPlayed(), 4);
    EXPECT_EQ(stats->LevelsWon() + stats->LevelsLost(), 4);
    EXPECT_EQ(stats->NanFrames(), 0);
    EXPECT_EQ(CommonLevelsManager::Instance()->LevelsStarted(), 4);
    // Engine::Run ended with the pause that makes every manager save: read the file back.
    EXPECT_EQ(engine::SaveStore::Load(StatisticsManager::StartedLevelsCountKey, -1), 4);
    EXPECT_EQ(engine::SaveStore::Load(StatisticsManager::CompletedLevelsCountKey, 0) +
                  engine::SaveStore::Load(StatisticsManager::CompletedBonusLevelsCountKey, 0), // absent until a bonus win
              stats->LevelsWon());
    nlohmann::json report = stats->Report();
    EXPECT_EQ(report["levelsPlayed"], 4);
    EXPECT_EQ(report["levels"].size(), 4u);
    EXPECT_EQ(report["saved"]["startedLevelsCount"], 4);
    for (const auto& level : report["levels"]) EXPECT_TRUE(level["result"] == "win" || level["result"] == "lose");
}

TEST_F(AutoplayTest, TheBotStopsTheIndicatorInTheBandItAimsAt) {
    engine::Input::Attach(Runtime());
    ScreensManager::Instance()->screensAssets.push_back(AssetLink(GuidOf("Screens/FatalityStartScreen.json")));
    AutoplayDriver* bot = AutoplayDriver::Instance();
    int hits = 0, tries = 0;
    for (uint64_t seed = 1; seed <= 24; ++seed) {
        bot->Reseed(seed);
        auto* screen = ScreensManager::Instance()->ShowScreen<FatalityStartScreen>();
        ASSERT_TRUE(screen);
        std::vector<SuccessfulActionType> got;
        screen->OnSuccessfulAction.Add([&](const SuccessfulActionInfo& info) { got.push_back(info.ActionType); });
        SuccessfulActionType aimed = SuccessfulActionType::None;
        for (int i = 0; i < 60 * 8 && got.empty(); ++i) {
            Frames(1);
            if (bot->AimedGrade() != SuccessfulActionType::None) aimed = bot->AimedGrade();
        }
        ASSERT_EQ(got.size(), 1u) << "seed " << seed << ": the bot never stopped the indicator";
        ++tries;
        hits += got[0] == aimed;
        EXPECT_EQ(got[0], aimed) << "seed " << seed;
        ScreensManager::Instance()->HideScreen<FatalityStartScreen>();
        Frames(30);
    }
    EXPECT_EQ(hits, tries);
}

// In the window an interstitial's card stays up, taking the pointer, after the
// game has counted the advert as shown; the bot must close it to play on.
TEST_F(AutoplayTest, WithAdvertCardsOnScreenTheBotClosesEachAndTheLevelsGoOn) {
    Boot();
    engine::OfflineMediationSdk* sdk = engine::MediationSdk::Offline();
    ASSERT_TRUE(sdk);
    sdk->SetPresentation(engine::MediationPresentation::View);
    DuelRunStatistics* stats = DuelRunStatistics::Instance();
    stats->SetLevelsLimit(6);
    // Game time enough for six levels with a boss that fights to the end
    // (the hard bot no longer walks off the arena); far short of a stall.
    const long long most = 60LL * 60 * 14;
    engine->Run(most);
    EXPECT_LT(engine->FramesRun(), most) << "the game stalled behind an advert";
    EXPECT_EQ(stats->LevelsPlayed(), 6);
    // Interstitials, and the rewarded videos the bot watches for a win's bonus coins (which hold
    // the next interstitial back for a while): each one's card is closed.
    const AdvertisementManager* ads = AdvertisementManager::Instance();
    EXPECT_GE(ads->ShownCount(AdType::Interstitial) + ads->ShownCount(AdType::Rewarded), 1) << "no advert came to close";
    EXPECT_EQ(sdk->CurrentView(), nullptr);
}
