// The end of a duel: ordinary wins and losses after their real-time delay,
// the fatality of a boss win with its grading screen, and the rule that the
// first finish is the only one.
#include "../support/EngineFixture.h"
#include "../support/GuidOf.h"

#include "combat/finish/FatalityStartScreen.h"
#include "combat/finish/LevelFinishController.h"
#include "combat/finish/SuccessfulActionUiController.h"
#include "core/animation/AnimationEventKeys.h"
#include "core/time/TimeManager.h"
#include "core/utils/EventsManager.h"
#include "levels/duel/Level.h"
#include "media/assets/GuidMapper.h"
#include "ui/screens/ScreensManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

using engine::SceneObject;
using T = SuccessfulActionType;

namespace {
// Real seconds, which slow motion does not stretch. The finish delays are measured against this
// clock.
double Now() { return engine::Time::RealtimeSinceStartup(); }
} // namespace

// Builds a boss arena with one finish controller and drives it frame by frame. TryFinishLevel
// either slows time and calls back after a real delay, or, for a boss win, eases into slow motion
// and opens the grading screen. There a tap gives the grade: Medium and Bad call back after a
// short delay, while Perfect switches the sequence on and waits for its event or for a timeout.
class FinishFlowTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // A boss win can open the grading screen only if its asset is registered here. One test
        // clears this list to get the fallback.
        ScreensManager::Instance()->screensAssets.push_back(AssetLink(GuidOf("Screens/FatalityStartScreen.json")));
        SceneObject* root = SceneObject::Create("Arena");
        level = root->AddComponent<Level>();
        level->_levelType = "Boss";
        sequence = SceneObject::Create("Sequence", root->GetTransform());
        fighters = SceneObject::Create("Fighters", root->GetTransform());
        finish = SceneObject::Create("Finish", root->GetTransform())->AddComponent<LevelFinishController>();
        finish->_level = level;
        // The inner pair is a time scale and the real seconds of easing towards it; the number
        // after it is the real delay before the callback. A win therefore slows to 0.3 and
        // finishes after 1 s, a loss slows to 0.5 and finishes after 1.5 s.
        finish->_winInfo = {{0.3f, 0.2f}, 1.0f, ""};
        finish->_loseInfo = {{0.5f, 0.2f}, 1.5f, ""};
        finish->_fatalityFinishTime = {0.05f, 0.3f};
        finish->_fatalityEndTime = {1.0f, 0.4f};
        finish->_delayAfterSuccessfulAction = 0.5f;
        // Initialize leaves the sequence off and the fighters on. A Perfect grade later swaps the
        // two.
        finish->_fatalitySwitcher.enabledSceneObjects = {sequence};
        finish->_fatalitySwitcher.disabledSceneObjects = {fighters};
        finish->Initialize();
    }

    /// The finishing call the level would hand over; counts its runs.
    std::function<void()> Callback(int& calls) {
        // The counter is captured by reference, so it has to outlive every moment at which the
        // controller may still call back.
        return [&calls] { ++calls; };
    }
    /// Steps frames (1/60 real s each) until `done` or `seconds` of real time.
    template <class F> void RunFor(double seconds, F done) {
        // The small margin keeps rounding from adding a frame: 0.5 s is 30 frames, and a sum that
        // lands a hair below `until` would otherwise step a 31st. `done` is asked before each
        // frame, so a condition that already holds steps none.
        double until = Now() + seconds;
        while (Now() < until - 1e-6 && !done()) Frames(1);
    }
    void RunFor(double seconds) {
        RunFor(seconds, [] { return false; });
    }
    FatalityStartScreen* Screen() { return ScreensManager::Instance()->GetCurrentScreen<FatalityStartScreen>(); }
    // A screen that is on its way out may still be active, so hiding counts as not shown.
    bool ScreenShown() {
        FatalityStartScreen* s = Screen();
        return s && s->IsActive() && !s->IsHiding();
    }
    /// Puts the needle at `ratio` and taps the stop button through the UI, as a finger.
    void TapStop(float ratio) {
        FatalityStartScreen* s = Screen();
        // A failed ASSERT leaves only this helper, not the test that called it, so the test goes
        // on with its own checks.
        ASSERT_TRUE(s);
        // No frame runs between placing the needle and the tap, so the sweep cannot carry it out
        // of the wanted band.
        s->_successfulAction->ApplyRatio(ratio);
        auto corners = s->_stopButton->GetSceneObject()->GetComponent<engine::RectTransform>()->GetWorldCorners();
        // Corners 0 and 2 are diagonal opposites, so their average is the middle of the button.
        glm::vec2 middle = (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
        ASSERT_TRUE(engine::EventSystem::Tap(middle)) << "nothing under " << middle.x << "," << middle.y;
    }
    /// A boss win up to the grading screen.
    void StartFatality(int& calls) {
        finish->TryFinishLevel(true, Callback(calls));
        EXPECT_TRUE(finish->IsFatality());
        // The 1 s is an upper limit. The screen is due after the 0.3 s of easing set in SetUp.
        RunFor(1.0, [&] { return ScreenShown(); });
        ASSERT_TRUE(ScreenShown());
    }

    Level* level = nullptr;
    LevelFinishController* finish = nullptr;
    SceneObject* sequence = nullptr;
    SceneObject* fighters = nullptr;
};

TEST_F(FinishFlowTest, SetUpSwitchesTheSequenceOffAndCreatesTheTemplate) {
    EXPECT_FALSE(sequence->IsActiveSelf());
    EXPECT_TRUE(fighters->IsActiveSelf());
    EXPECT_FALSE(finish->IsFatality());
    EXPECT_FALSE(finish->IsFatalityCompleted());
    EXPECT_FALSE(finish->IsFinishing());
}

TEST_F(FinishFlowTest, AnOrdinaryEndEasesIntoItsSlowMotionAndFinishesAfterItsRealDelay) {
    struct Case {
        std::string levelType;
        bool isWin;
        float scale;
        double duration;
    };
    // The last row is a loss on a boss level: only a win there leads to the fatality, so it takes
    // the ordinary path with the loss timing.
    for (const Case& c : std::vector<Case>{{"Default", true, 0.3f, 1.0}, {"Bonus", true, 0.3f, 1.0},
                                           {"Default", false, 0.5f, 1.5}, {"Boss", false, 0.5f, 1.5}}) {
        SCOPED_TRACE(c.levelType + (c.isWin ? " win" : " loss"));
        // All rows share one TimeManager. Without the reset a scale left by the row before could
        // satisfy the check below.
        TimeManager::Instance()->SetDefaultImmediate();
        level->_levelType = c.levelType;
        // The controller accepts one finish, so it is set up anew for each row.
        finish->Initialize();
        int calls = 0;
        double start = Now();
        finish->TryFinishLevel(c.isWin, Callback(calls));
        EXPECT_FALSE(finish->IsFatality());
        // Longer than the 0.2 s of easing, so the scale has settled.
        RunFor(0.3);
        EXPECT_NEAR(TimeManager::Instance()->CurrentValue(), c.scale, 1e-4f);
        // Runs to 0.05 s before the deadline. For a 1 s win, 0.3 s are gone and 0.65 s more lead
        // to 0.95 s. The next wait then has 0.1 s in which to see the callback, and the time may
        // be off by one and a half frames.
        RunFor(c.duration - (Now() - start) - 0.05);
        EXPECT_EQ(calls, 0) << "finished before its delay";
        RunFor(0.1, [&] { return calls > 0; });
        EXPECT_EQ(calls, 1);
        EXPECT_NEAR(Now() - start, c.duration, 1.5 / 60);
        // A further second would reveal a second call.
        RunFor(1);
        EXPECT_EQ(calls, 1);
        // No grading screen was ever made.
        for (ScreenBase* s : ScreensManager::Instance()->ExistedScreens()) EXPECT_NE(s->ScreenName(), "FatalityStartScreen");
    }
}

TEST_F(FinishFlowTest, ASecondDeathDuringTheFinishDelayChangesNothing) {
    level->_levelType = "Default";
    finish->Initialize();
    // Separate counters show which of the two callbacks ran.
    int wins = 0, losses = 0;
    finish->TryFinishLevel(true, Callback(wins));
    RunFor(0.5);
    finish->TryFinishLevel(false, Callback(losses)); // the winner dies to a pellet in flight
    // Long enough for the loss's easing to 0.5 to have shown, had it been accepted.
    RunFor(0.3);
    EXPECT_NEAR(TimeManager::Instance()->CurrentValue(), 0.3f, 1e-4f); // still the win's slow motion
    // The loss came at 0.5 s and would have finished at 2.0 s. This run ends at 2.8 s, so a
    // wrongly accepted one would be counted.
    RunFor(2);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(losses, 0);
}

TEST_F(FinishFlowTest, ADeathAfterAFatalityBeganChangesNothing) {
    int wins = 0, losses = 0;
    StartFatality(wins);
    finish->TryFinishLevel(false, Callback(losses));
    EXPECT_TRUE(ScreenShown());
    TapStop(0.5f);
    // Passes the 0.5 s delay after grading. Sent earlier, the event would find nobody waiting for
    // it.
    RunFor(1);
    EventsManager::Instance()->Send(AnimationEventKeys::FatalityFinish);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(losses, 0);
}

TEST_F(FinishFlowTest, ABossWinSlowsTimeThenOpensTheGradingScreen) {
    int calls = 0;
    double start = Now();
    finish->TryFinishLevel(true, Callback(calls));
    EXPECT_TRUE(finish->IsFatality());
    EXPECT_FALSE(ScreenShown()); // not before the easing has completed
    RunFor(1.0, [&] { return ScreenShown(); });
    ASSERT_TRUE(ScreenShown());
    // The 0.3 s are the easing time of _fatalityFinishTime; two and a half frames of slack cover
    // the opening of the screen.
    EXPECT_NEAR(Now() - start, 0.3, 2.5 / 60);
    EXPECT_NEAR(TimeManager::Instance()->CurrentValue(), 0.05f, 1e-4f);
    EXPECT_TRUE(Screen()->_successfulAction->IsRunning());
    RunFor(5);
    EXPECT_EQ(calls, 0); // nothing finishes until the player has stopped the indicator
}

TEST_F(FinishFlowTest, PerfectWaitsForTheSequencesEvent) {
    int calls = 0;
    StartFatality(calls);
    TapStop(0.5f);
    EXPECT_EQ(finish->FatalityGrade(), T::Perfect);
    EXPECT_EQ(Screen()->_actionText->GetText(), "PERFECT!");
    // 0.45 s and then 0.1 s more lie on either side of the 0.5 s in _delayAfterSuccessfulAction.
    RunFor(0.45);
    EXPECT_FALSE(sequence->IsActiveSelf()); // the delay after grading is not over
    RunFor(0.1);
    EXPECT_TRUE(sequence->IsActiveSelf());
    EXPECT_FALSE(fighters->IsActiveSelf());
    EXPECT_FLOAT_EQ(TimeManager::Instance()->CurrentValue(), 1.0f);
    RunFor(0.5);
    EXPECT_FALSE(ScreenShown());

    // Time alone does not end a Perfect fatality this early, and neither does an event with
    // another key.
    RunFor(5);
    EXPECT_EQ(calls, 0);
    EventsManager::Instance()->Send("SomethingElse");
    EXPECT_EQ(calls, 0);
    EventsManager::Instance()->Send(AnimationEventKeys::FatalityFinish);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(finish->IsFatalityCompleted());
    // The first event also ended the subscription, so a repeat reaches nobody.
    EventsManager::Instance()->Send(AnimationEventKeys::FatalityFinish);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(EventsManager::Instance()->SubscriberCount(AnimationEventKeys::FatalityFinish), 0);
}

TEST_F(FinishFlowTest, MediumAndBadFinishRightAfterTheirDelay) {
    struct Case {
        float ratio;
        T grade;
        const char* text;
    };
    // The screen's bands: Bad to 0.28, Medium to 0.42, Perfect to 0.58, Medium to 0.72, Bad to 1.
    for (Case c : std::vector<Case>{{0.35f, T::Medium, "GOOD"}, {0.65f, T::Medium, "GOOD"}, {0.1f, T::Bad, "MISSED"},
                                    {0.95f, T::Bad, "MISSED"}}) {
        SCOPED_TRACE(c.ratio);
        TimeManager::Instance()->SetDefaultImmediate();
        finish->Initialize();
        int calls = 0;
        StartFatality(calls);
        // Taken before the tap, because the delay counts from the grade and not from the opening
        // of the screen.
        double graded = Now();
        TapStop(c.ratio);
        EXPECT_EQ(finish->FatalityGrade(), c.grade);
        EXPECT_EQ(Screen()->_actionText->GetText(), c.text);
        RunFor(0.45);
        EXPECT_EQ(calls, 0);
        RunFor(0.2, [&] { return calls > 0; });
        EXPECT_EQ(calls, 1);
        EXPECT_NEAR(Now() - graded, 0.5, 1.5 / 60);
        // A fatality counts as completed only when the sequence's own event ends it, and these
        // grades never start the sequence.
        EXPECT_FALSE(finish->IsFatalityCompleted());
        EXPECT_FALSE(sequence->IsActiveSelf());
        RunFor(0.5);
        EXPECT_NEAR(TimeManager::Instance()->CurrentValue(), 1.0f, 1e-4f); // eased to _fatalityEndTime
        // Nothing was subscribed for these grades, so the event must not cause a second callback.
        EventsManager::Instance()->Send(AnimationEventKeys::FatalityFinish);
        EXPECT_EQ(calls, 1);
        // The next row waits for ScreenShown. If this screen were still up, that wait would end at
        // once, before the new fatality had opened its own showing.
        ScreensManager::Instance()->HideScreen<FatalityStartScreen>();
        Frames(2);
    }
}

TEST_F(FinishFlowTest, TheSequencesEventBeforeAPerfectGradeIsIgnored) {
    int calls = 0;
    StartFatality(calls);
    // The indicator is still running here. The controller starts to wait for this event only after
    // a Perfect grade.
    EventsManager::Instance()->Send(AnimationEventKeys::FatalityFinish);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(finish->IsFatalityCompleted());
}

TEST_F(FinishFlowTest, ASecondTapInTheSameShowingReportsNothing) {
    int calls = 0;
    StartFatality(calls);
    std::vector<T> reported;
    // Added beside the controller's own listener, so it sees each grade that the screen reports.
    Screen()->OnSuccessfulAction.Add([&](const SuccessfulActionInfo& info) { reported.push_back(info.ActionType); });
    TapStop(0.1f);
    std::string text = Screen()->_actionText->GetText();
    // Calls the handler directly, because a tap could no longer reach the hidden button. The
    // screen itself has to refuse the second stop.
    Screen()->StopButtonClicked(); // the button is hidden now; a stray call does nothing either
    EXPECT_EQ(reported, std::vector<T>{T::Bad});
    EXPECT_EQ(Screen()->_actionText->GetText(), text);
    EXPECT_EQ(finish->FatalityGrade(), T::Bad);
    RunFor(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(FinishFlowTest, AGradeWithoutAnEntryShowsNoText) {
    int calls = 0;
    StartFatality(calls);
    // The grade is still given, but no text belongs to it. The label must end up empty and fully
    // transparent, not keep older words.
    Screen()->_successActionTextInfos.clear();
    TapStop(0.5f);
    EXPECT_EQ(Screen()->_actionText->GetText(), "");
    EXPECT_FLOAT_EQ(Screen()->_actionText->GetColor().a, 0);
}

TEST_F(FinishFlowTest, ASequenceThatNeverSignalsFinishesAtItsTimeoutWithAnError) {
    // Set after Initialize and still obeyed. The timeout runs from the start of the sequence, so
    // the end is due 0.5 + 2 = 2.5 s after the tap; the checks at 2.4 s and 2.6 s lie around it.
    finish->_fatalityFinishTimeout = 2;
    int calls = 0;
    StartFatality(calls);
    engine::LogCapture log;
    TapStop(0.5f);
    RunFor(2.4);
    EXPECT_EQ(calls, 0);
    RunFor(0.2);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "_fatalityFinishTimeout"));
    // The timeout lets the level finish, but does not count as a completed fatality.
    EXPECT_FALSE(finish->IsFatalityCompleted());
}

TEST_F(FinishFlowTest, WithoutAGradingScreenABossWinFinishesAsAnOrdinaryWin) {
    // With no asset the opening fails once the 0.3 s easing is over. The controller then drops the
    // fatality and runs the ordinary win delay of 1 s, about 1.3 s in all, which fits in the 1.5 s
    // run here.
    ScreensManager::Instance()->screensAssets.clear();
    engine::LogCapture log;
    int calls = 0;
    finish->TryFinishLevel(true, Callback(calls));
    RunFor(0.4);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Can't find screen FatalityStartScreen"));
    EXPECT_FALSE(finish->IsFatality());
    RunFor(1.1);
    EXPECT_EQ(calls, 1);
}

TEST_F(FinishFlowTest, DisposedMidFinishItCallsNothingLater) {
    int calls = 0;
    StartFatality(calls);
    // 0.4 is a Medium stop, so a callback is pending and due in 0.5 s. Dispose has to cancel it,
    // and the 2 s run would show it if it did not.
    TapStop(0.4f);
    finish->Dispose();
    RunFor(2);
    EXPECT_EQ(calls, 0);
    // The screen outlives the level and holds no call into it.
    EXPECT_EQ(Screen()->OnSuccessfulAction.Count(), 0);
}
