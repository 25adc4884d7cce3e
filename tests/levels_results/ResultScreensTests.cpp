// The game screen, the result screens and their widgets, driven through the
// main scene's level loop as a player would: play, finish, next.
#include "../support/DuelEnding.h"
#include "../support/EngineFixture.h"
#include "../support/RewardChoice.h"
#include "../support/ReturningPlayer.h"

#include "core/save/StatisticsManager.h"
#include "core/states/GameStateManager.h"
#include "core/utils/EventKeys.h"
#include "core/utils/EventsManager.h"
#include "combat/input/CommonInputReader.h"
#include "levels/lifecycle/CommonLevelsManager.h"
#include "levels/results/FinishLoseScreen.h"
#include "levels/results/FinishWinScreen.h"
#include "levels/results/GameScreen.h"
#include "levels/results/LevelInfoUiController.h"
#include "levels/results/UiLevelNumber.h"
#include "services/ads/AdvertisementManager.h"
#include "ui/screens/ScreensManager.h"

#include "engine/core/SceneObject.h"
#include "engine/data/Reflect.h"
#include "engine/log/Log.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using engine::SceneObject;

namespace {
// One advert request as it arrived. The level id is what lets a test tell whether the request came
// before or after the level was replaced.
struct InterstitialRequest {
    std::string placement;
    /// Instance id of the level that was current when the advert was asked for.
    int levelId = 0;
};
// A global because the engine creates the recorder as a component, with no place to pass it the
// fixture's list. While it is null, requests are not recorded but still go through.
std::vector<InterstitialRequest>* g_requests = nullptr;
} // namespace

// The real manager, with the requests written down as they arrive.
class RecordingAdvertisementManager : public AdvertisementManager {
    ENGINE_TYPE(RecordingAdvertisementManager, AdvertisementManager)
public:
    // Writes the request down before passing it on, so the id is that of the level current on
    // arrival, whatever the real manager does next. With no current level the id is 0.
    void ShowInterstitial(const std::string& placement) override {
        CommonLevel* level = CommonLevelsManager::Instance()->CurrentLevel();
        if (g_requests) g_requests->push_back({placement, level ? level->GetInstanceID() : 0});
        AdvertisementManager::ShowInterstitial(placement);
    }
};
ENGINE_REGISTER(RecordingAdvertisementManager)

class ResultScreensTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        g_requests = &requests;
    }
    // The list dies with the fixture while the pointer outlives it, so the pointer is cleared
    // first; a request made during teardown is then simply not recorded.
    void TearDown() override {
        g_requests = nullptr;
        EngineFixture::TearDown();
    }
    // The order matters: the recorder and the save have to be in place before the main scene loads
    // and starts to look for them. A failed ASSERT leaves only this helper, not the calling test.
    void Boot() {
        // Found by name when the game manager first asks for the advert manager.
        auto* ads = SceneObject::Create("AdvertisementManager");
        ads->AddComponent<RecordingAdvertisementManager>();
        // Loading the main scene would otherwise destroy the recorder along with the scene it was
        // created in.
        engine::DontDestroyOnLoad(ads);
        // A returning player: consent given, today's reward claimed; no popup covers the menu.
        returning_player::Save();
        ASSERT_TRUE(engine::LoadScene("Main"));
        Frames(2);
        WaitForScreen("GameScreen");
    }
    CommonLevelsManager* Levels() { return CommonLevelsManager::Instance(); }
    ScreensManager* Screens() { return ScreensManager::Instance(); }
    GameState State() { return GameStateManager::Instance()->GetGameState(); }
    // Instance ids stand for level identity in these tests: a changed id means a new level was
    // built. 0 means there is none.
    int LevelId() { return Levels()->CurrentLevel() ? Levels()->CurrentLevel()->GetInstanceID() : 0; }

    // Runs frames until the named screen is current, active and not on its way out, since a screen
    // being hidden can still be the current one. The limit of 900 frames turns a hang into a
    // failure that names the screen.
    void WaitForScreen(const std::string& name) {
        for (int i = 0; i < 900; ++i) { // a boss win's fatality plays for a few seconds first
            ScreenBase* s = Screens()->CurrentScreen();
            if (s && s->ScreenName() == name && s->IsActive() && !s->IsHiding()) return;
            duel_ending::StopGradingIfShown();
            Frames(1);
        }
        FAIL() << name << " did not come up";
    }
    /// A tap through the UI event system at the middle of the button.
    void Click(engine::Button* button) {
        ASSERT_TRUE(button);
        auto corners = button->GetSceneObject()->GetComponent<engine::RectTransform>()->GetWorldCorners();
        // Corners 0 and 2 lie diagonally opposite, so their average is the centre: (100, 200) and
        // (300, 260) give (200, 230).
        glm::vec2 middle = (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
        bool clicked = false;
        // The listener proves that the tap reached this button and not something lying over it. It
        // refers to a local variable, so it is removed before the ASSERT, which could otherwise
        // return early and leave it behind.
        auto token = button->onClick.AddListener([&] { clicked = true; });
        engine::EventSystem::Tap(middle);
        button->onClick.RemoveListener(token);
        ASSERT_TRUE(clicked) << button->GetName() << " was not under the pointer";
    }
    void ClickPlay() { Click(SceneObject::Find("PlayButton")->GetComponent<engine::Button>()); }
    /// Plays the current level to its end with the given result.
    void PlayToFinish(bool win) {
        WaitForScreen("GameScreen");
        ClickPlay();
        // Gives the duel a few frames to get going after the tap before its loser is killed.
        Frames(10);
        ASSERT_TRUE(duel_ending::KillLoser(win));
        // The loop ends when the state leaves Game or after 900 frames; the check after it tells
        // the two apart and also rejects any state other than Finish.
        for (int i = 0; i < 900 && State() == GameState::Game; ++i) {
            duel_ending::StopGradingIfShown(); // a boss win's fatality
            Frames(1);
        }
        ASSERT_EQ(State(), GameState::Finish);
        WaitForScreen(win ? "FinishWinScreen" : "FinishLoseScreen");
    }
    // Asks for the shared base class, so the same helpers work on the win and the lose screen.
    FinishScreenBase* Finish() { return Screens()->GetCurrentScreen<FinishScreenBase>(); }
    void Next() {
        ASSERT_TRUE(Finish());
        // A reward choice has to be dealt with first so that the tap can reach the next button.
        // The helper gets a way to run frames because Frames belongs to the fixture.
        reward_choice::TakePlainIfShown([this](int n) { Frames(n); });
        Click(Finish()->_nextButton);
        WaitForScreen("GameScreen");
    }
    /// Every level-number label of the screen, as drawn.
    static std::vector<std::string> Labels(ScreenBase* screen) {
        std::vector<std::string> out;
        for (UiLevelNumber* n : screen->GetComponentsInChildren<UiLevelNumber>(false))
            if (auto* t = n->GetComponent<engine::Text>()) out.push_back(t->GetText());
        return out;
    }
    static std::string Label(ScreenBase* screen) {
        auto labels = Labels(screen);
        return labels.empty() ? std::string("(no label)") : labels.back();
    }
    // A path that is not found counts as off, and so does an object whose parent is off.
    static bool Active(ScreenBase* screen, const char* path) {
        engine::Transform* t = screen->GetTransform()->Find(path);
        return t && t->GetSceneObject()->IsActiveInHierarchy();
    }

    std::vector<InterstitialRequest> requests;
};

TEST_F(ResultScreensTest, LevelNumberGrowsWithNormalWinsOnlyAndBadgesFollowTheLevelType) {
    Boot();
    // The catalogue: two tutorial levels, then Night City (Default, Bonus, Boss).
    struct Step {
        bool win;
        const char* levelType;
        const char* gameLabel;    // on the game screen before playing
        const char* resultLabel;  // on the result screen
        bool bonusComplete;       // the win screen says "bonus level" instead of the number
    };
    // The game screen shows normal wins plus one, the win screen the wins including this one.
    // After three wins they read "Level 4" and "Level 3 complete"; the bonus win leaves the count
    // at three, so the boss after it is "Level 4" again.
    const Step steps[] = {
        {true, "Default", "Level 1", "Level 1 complete", false},
        {false, "Default", "Level 2", "Level 2", false},  // a loss keeps the number...
        {true, "Default", "Level 2", "Level 2 complete", false},  // ...and replays the level
        {true, "Default", "Level 3", "Level 3 complete", false},
        {true, "Bonus", "Level 4", "Level 3 complete", true},  // counted apart: no rise
        {true, "Boss", "Level 4", "Level 4 complete", false},
        {true, "Default", "Level 5", "Level 5 complete", false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.gameLabel);
        auto* game = Screens()->GetCurrentScreen<GameScreen>();
        ASSERT_TRUE(game);
        // Checked first so that a change in the catalogue fails here, by type, and not later as a
        // puzzling wrong number.
        ASSERT_EQ(Levels()->CurrentLevel()->LevelType(), step.levelType);
        EXPECT_EQ(Labels(game), (std::vector<std::string>{step.gameLabel, step.gameLabel})); // text and its shadow
        EXPECT_EQ(Active(game, "Safe/LevelBadges/BossBadge"), std::string(step.levelType) == "Boss");
        EXPECT_EQ(Active(game, "Safe/LevelBadges/BonusBadge"), std::string(step.levelType) == "Bonus");
        PlayToFinish(step.win);
        if (step.win) {
            ScreenBase* win = Finish();
            EXPECT_EQ(Active(win, "Safe/Result/LevelComplete"), !step.bonusComplete);
            EXPECT_EQ(Active(win, "Safe/Result/BonusComplete"), step.bonusComplete);
            EXPECT_EQ(Active(win, "Safe/Result/BossDefeated"), std::string(step.levelType) == "Boss");
            // The bonus row's result label is never compared, because that screen shows its own
            // message in place of the number.
            if (!step.bonusComplete) EXPECT_EQ(Label(win), step.resultLabel);
        } else {
            // A loss does not raise the count, so the lose screen shows the same number as the
            // game screen did.
            EXPECT_EQ(Label(Finish()), step.resultLabel);
        }
        // Moves on to the level that the next row describes; each row depends on all the rows
        // before it.
        Next();
    }
}

TEST_F(ResultScreensTest, TutorialHintComesBackAtEachShowingAndGoesAtTheFirstTouch) {
    Boot();
    auto* game = Screens()->GetCurrentScreen<GameScreen>();
    ASSERT_TRUE(game && game->_tutorialRoot);
    auto* events = EventsManager::Instance();
    // The second round shows that the hint is armed again each time the screen comes up, and not
    // just once after start-up.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_TRUE(game->_tutorialRoot->IsActiveSelf());
        EXPECT_TRUE(game->IsWaitingForFirstTouch());
        // The play button takes its press itself: the hint stays into the duel.
        ClickPlay();
        EXPECT_TRUE(game->_tutorialRoot->IsActiveSelf());
        // The input events are sent straight through the events manager, so release and press can
        // be tested apart, in an order no single tap would give.
        events->Send(EventKeys::GameDefaultInputUp);
        EXPECT_TRUE(game->_tutorialRoot->IsActiveSelf()) << "a release is not a touch";
        events->Send(EventKeys::GameDefaultInputDown);
        EXPECT_FALSE(game->_tutorialRoot->IsActiveSelf());
        EXPECT_FALSE(game->IsWaitingForFirstTouch());
        // The screen drops its listener at the first press, which is why the second press below
        // cannot change anything.
        EXPECT_EQ(game->_inputReader->OnPointerDownEvent().Count(), 0) << "only the first touch counts";
        events->Send(EventKeys::GameDefaultInputDown);
        EXPECT_FALSE(game->_tutorialRoot->IsActiveSelf());
        Frames(10);
        // The steps of PlayToFinish are written out here because the hint has to be checked
        // between the tap on play and the end of the duel.
        ASSERT_TRUE(duel_ending::KillLoser(true));
        for (int i = 0; i < 900 && State() == GameState::Game; ++i) {
            duel_ending::StopGradingIfShown(); // a boss win's fatality
            Frames(1);
        }
        WaitForScreen("FinishWinScreen");
        Next();
    }
}

TEST_F(ResultScreensTest, TheHiddenGameScreenStopsListeningForTouches) {
    Boot();
    auto* game = Screens()->GetCurrentScreen<GameScreen>();
    auto* events = EventsManager::Instance();
    // The count while the screen is showing serves as the baseline: it has to drop when the screen
    // hides and come back to exactly this value.
    const int shownListeners = events->SubscriberCount(EventKeys::GameDefaultInputDown);
    EXPECT_GE(shownListeners, 1);
    PlayToFinish(true);
    // Hidden before any touch: it no longer waits, and its reader has let go of the touch area.
    EXPECT_FALSE(game->IsWaitingForFirstTouch());
    EXPECT_EQ(game->_inputReader->OnPointerDownEvent().Count(), 0);
    EXPECT_LT(events->SubscriberCount(EventKeys::GameDefaultInputDown), shownListeners)
        << "the hidden game screen let go (the finished fighter's input may too)";
    Next();
    EXPECT_TRUE(game->IsWaitingForFirstTouch());
    // Exactly one: a listener left over from the first showing would make two, and each further
    // showing would add another.
    EXPECT_EQ(game->_inputReader->OnPointerDownEvent().Count(), 1);
    EXPECT_EQ(events->SubscriberCount(EventKeys::GameDefaultInputDown), shownListeners) << "listening again, once";
}

TEST_F(ResultScreensTest, NextButtonActsOncePerShowing) {
    Boot();
    for (bool win : {true, false}) {
        SCOPED_TRACE(win ? "win" : "loss");
        PlayToFinish(win);
        // Held on to across the calls below, because the screen is on its way out after the first
        // one and can no longer be looked up as the current screen.
        FinishScreenBase* screen = Finish();
        const int finishedLevel = LevelId();
        const size_t requestsBefore = requests.size();
        // Finish is called directly, not through a tap, so it is the screen's own guard that is
        // tested and not whether the button can still be hit.
        screen->Finish();
        const int created = LevelId();
        EXPECT_NE(created, finishedLevel);
        // A second tap, in the same frame or during the hide: no second level, no second advert.
        screen->Finish();
        Frames(1);
        screen->Finish();
        EXPECT_EQ(LevelId(), created);
        // Three calls, one request: the level and the advert are both tied to the first call.
        EXPECT_EQ(requests.size(), requestsBefore + 1);
        WaitForScreen("GameScreen");
        EXPECT_FALSE(screen->IsActive());
    }
    // Shown again, the button works again.
    PlayToFinish(true);
    const int finishedLevel = LevelId();
    // This time through a real tap. The guard has to be reset at each showing, or the level id
    // would stay the same.
    Next();
    EXPECT_NE(LevelId(), finishedLevel);
}

TEST_F(ResultScreensTest, TheInterstitialIsAskedForBeforeTheNextLevelIsBuilt) {
    Boot();
    PlayToFinish(true);
    const int won = LevelId();
    Next();
    PlayToFinish(false);
    const int lost = LevelId();
    Next();
    // One request per result screen, in the order played, so the entries can be matched to the win
    // and the loss by index.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].placement, "finish_win_screen");
    // If the next level were built before the advert was asked for, the recorder would have seen
    // the new level's id here.
    EXPECT_EQ(requests[0].levelId, won);
    EXPECT_EQ(requests[1].placement, "finish_lose_screen");
    EXPECT_EQ(requests[1].levelId, lost);
    // No advert was due (the start-up lock): the next level is there at once all the same.
    EXPECT_EQ(AdvertisementManager::Instance()->ShownCount(AdType::Interstitial), 0);
    EXPECT_EQ(State(), GameState::Menu);
    EXPECT_NE(LevelId(), lost);
}

// The screen asks the level's finish controller; a boss's Perfect sequence
// is played in tests/hardening (LevelTeardownTests).
TEST_F(ResultScreensTest, FatalityObjectsStayOffWithoutAFinishingSequence) {
    Boot();
    // Fetched by type while the game screen is up, so the screen object exists before it is first
    // shown.
    auto* win = Screens()->GetScreen<FinishWinScreen>();
    ASSERT_TRUE(win);
    ASSERT_EQ(win->_fatalitySwitcher.enabledSceneObjects.size(), 1u);
    SceneObject* fatality = win->_fatalitySwitcher.enabledSceneObjects[0];
    // Played twice so that a flag or object left over from the first showing would be noticed in
    // the second.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        PlayToFinish(true);
        EXPECT_FALSE(win->IsFatalityCompleted());
        EXPECT_FALSE(fatality->IsActiveSelf());
        Next();
    }
}

TEST_F(ResultScreensTest, AResultScreenWithoutItsButtonSaysSoAndStillShows) {
    Boot();
    auto* lose = Screens()->GetScreen<FinishLoseScreen>();
    // Cleared before the screen's first showing, where the missing field is to be reported. Next
    // cannot be used afterwards, as there is no button left to tap.
    lose->_nextButton = nullptr;
    engine::LogCapture log;
    PlayToFinish(false);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "FinishLoseScreen: the field _nextButton is not set"));
    EXPECT_TRUE(lose->IsActive());
}

// ---------------------------------------------------------------- widgets alone

TEST(UiLevelNumberTest, FormatFillsEveryPlaceholder) {
    struct Case {
        const char* format;
        int value;
        const char* expected;
    };
    // Covers a repeated placeholder, a format with none, an empty one, a negative value, and {1},
    // which is left as it stands because only {0} is replaced.
    for (Case c : {Case{"Level {0}", 3, "Level 3"}, Case{"{0}", 12, "12"}, Case{"{0} of {0}", 2, "2 of 2"},
                   Case{"No number", 5, "No number"}, Case{"", 1, ""}, Case{"{1} {0}", 7, "{1} 7"},
                   Case{"Stage {0}!", -1, "Stage -1!"}})
        EXPECT_EQ(UiLevelNumber::Format(c.format, c.value), c.expected) << c.format;
}

class LevelWidgetsTest : public EngineFixture {};

TEST_F(LevelWidgetsTest, LabelUsesTheSharedOrCustomFormatWithTheOffset) {
    // The label shows completed levels plus the offset: 4 + 1 = 5 and 4 + 2 = 6. Adding the three
    // bonus levels would give 8 and 9.
    StatisticsManager::Instance()->SetCompletedLevelsCount(4);
    StatisticsManager::Instance()->SetCompletedBonusLevelsCount(3); // not part of the number
    auto* o = SceneObject::Create("Label");
    auto* text = o->AddComponent<engine::Text>();
    // The field for the text is never set here, so the label has to find the Text on its own
    // object.
    auto* number = o->AddComponent<UiLevelNumber>();
    struct Case {
        int offset;
        bool custom;
        const char* format;
        const char* expected;
    };
    for (Case c : {Case{1, false, "", "Level 5"}, Case{0, false, "", "Level 4"}, Case{1, true, "Stage {0}", "Stage 5"},
                   Case{2, true, "#{0}", "#6"}}) {
        number->_offset = c.offset;
        number->_shouldUseCustomFormat = c.custom;
        number->_customFormat = c.format;
        // Show is what writes the text, so the fields are set before it and one label can serve
        // all the cases.
        number->Show();
        EXPECT_EQ(text->GetText(), c.expected);
    }
}

TEST_F(LevelWidgetsTest, LabelWithoutTextIsAnError) {
    // With no Text on the object and no field set there is nothing to write to. The message has to
    // name both the object and the field.
    auto* number = SceneObject::Create("Label")->AddComponent<UiLevelNumber>();
    engine::LogCapture log;
    number->Show();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "UiLevelNumber on Label: the field _levelText is not set"));
}

TEST_F(LevelWidgetsTest, BadgesWithoutALevelAreAllOff) {
    auto* o = SceneObject::Create("Badges");
    auto* boss = SceneObject::Create("Boss", o->GetTransform());
    auto* controller = o->AddComponent<LevelInfoUiController>();
    controller->_infos.resize(1);
    controller->_infos[0].LevelType = "Boss";
    // The badge is listed for the Boss type only. This fixture has no level to match it against,
    // so Show has to switch it off and not leave it as it was.
    controller->_infos[0].Switcher.enabledSceneObjects = {boss};
    controller->Show();
    EXPECT_FALSE(boss->IsActiveSelf());
}
