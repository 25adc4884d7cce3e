// Timers on game and real time, their registration and their one-shot completion.
#include "TimeFixture.h"

#include "core/time/CustomUpdater.h"
#include "core/time/TimeManager.h"
#include "core/time/Timer.h"
#include "core/time/UnscaledTimer.h"

#include <memory>

using CustomUpdate::Timer;
using CustomUpdate::UnscaledTimer;

using TimerTest = TimeFixture;

TEST_F(TimerTest, GameTimerTakesTwentyRealSecondsAtScaleFiveHundredthsUnscaledTakesOne) {
    TimeManager::Instance()->SetTimeScale(0.05f);
    Timer timer(1.0f);
    UnscaledTimer unscaled(1.0f);
    double timerDone = -1, unscaledDone = -1;
    float ticked = 0;
    timer.OnComplete().Add([&] { timerDone = RealNow(); });
    timer.OnTick().Add([&](float step) { ticked += step; });
    unscaled.OnComplete().Add([&] { unscaledDone = RealNow(); });
    timer.Start();
    unscaled.Start();

    ASSERT_GT(FramesUntil([&] { return timerDone >= 0; }, 60 * 25), 0);
    // Registration lands at the end of the first frame, so each counts from the second.
    EXPECT_NEAR(unscaledDone, 1.0, 1.5 * kFrame);
    EXPECT_NEAR(timerDone, 20.0, 1.5 * kFrame);
    EXPECT_NEAR(ticked, 1.0f, 0.001f); // OnTick reports steps, which add up to the duration
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_EQ(timer.CurrentValue(), 0.0f);
    Frame(); // the completed timers leave the lists at the end of the frame
    EXPECT_EQ(CustomUpdater::Instance()->ScaledCount(), 0);
    EXPECT_EQ(CustomUpdater::Instance()->UnscaledCount(), 0);
}

TEST_F(TimerTest, StartedAndStoppedInOneFrameIsNeverUpdated) {
    Timer timer(0.1f);
    int ticks = 0;
    timer.OnTick().Add([&](float) { ++ticks; });
    timer.Start();
    timer.Stop();
    Frames(20);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(CustomUpdater::Instance()->ScaledCount(), 0);
}

TEST_F(TimerTest, StartingARunningTimerRestartsItButRegistersOnce) {
    struct Case { const char* name; void (*calls)(Timer&); };
    const Case cases[] = {
        {"Start twice in a frame", [](Timer& t) { t.Start(); t.Start(); }},
        {"Start, Stop, Start in a frame", [](Timer& t) { t.Start(); t.Stop(); t.Start(); }},
    };
    for (const Case& c : cases) {
        StartEngine();
        Timer timer(10.0f);
        int ticks = 0;
        timer.OnTick().Add([&](float) { ++ticks; });
        c.calls(timer);
        Frames(2);
        timer.Start(); // again, while registered and running
        Frame();
        Frames(3);
        EXPECT_EQ(CustomUpdater::Instance()->ScaledCount(), 1) << c.name;
        EXPECT_EQ(ticks, 5) << c.name << ": one tick per frame after the first";
        EXPECT_NEAR(timer.CurrentValue(), 4 * kFrame, 1e-5) << c.name << ": the second Start restarted the count";
    }
}

TEST_F(TimerTest, HandlerSubscribedInsideOnCompleteSurvivesTheClearing) {
    UnscaledTimer timer(0.1f);
    int first = 0, second = 0;
    timer.OnComplete().Add([&] {
        ++first;
        timer.OnComplete().Add([&] { ++second; });
        timer.Start(); // restart from the handler, as looping callers do
    });
    timer.Start();
    ASSERT_GT(FramesUntil([&] { return first == 1; }, 60), 0);
    EXPECT_EQ(timer.OnComplete().Count(), 1); // the first one dropped, the new one kept
    ASSERT_GT(FramesUntil([&] { return second == 1; }, 60), 0);
    EXPECT_EQ(first, 1);
    // Nothing subscribed any more: a further run completes silently.
    timer.Start();
    Frames(20);
    EXPECT_EQ(first + second, 2);
    EXPECT_FALSE(timer.IsRunning());
}

TEST_F(TimerTest, PauseKeepsTimeStopResetsItCompleteFinishesAtOnce) {
    UnscaledTimer timer(1.0f);
    int completed = 0;
    timer.OnComplete().Add([&] { ++completed; });
    timer.Start();
    Frames(11); // 10 counted frames
    timer.Pause();
    const float paused = timer.CurrentValue();
    EXPECT_NEAR(paused, 10 * kFrame, 1e-4);
    Frames(10);
    EXPECT_EQ(timer.CurrentValue(), paused);
    timer.Resume();
    Frames(5);
    EXPECT_NEAR(timer.CurrentValue(), 15 * kFrame, 1e-4);
    timer.Stop();
    EXPECT_EQ(timer.CurrentValue(), 0.0f);
    EXPECT_FALSE(timer.IsRunning());

    timer.Start();
    timer.Complete();
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(timer.IsRunning());
    Frames(120);
    EXPECT_EQ(completed, 1);
}

TEST_F(TimerTest, ATimerDestroyedWhileRegisteredIsForgotten) {
    int ticks = 0;
    {
        auto doomed = std::make_unique<Timer>(5.0f);
        doomed->OnTick().Add([&](float) { ++ticks; });
        doomed->Start();
        Frames(3);
        EXPECT_EQ(ticks, 2);
    }
    {
        auto pending = std::make_unique<UnscaledTimer>(5.0f);
        pending->Start(); // destroyed before its registration lands
    }
    Frames(3);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(CustomUpdater::Instance()->ScaledCount(), 0);
    EXPECT_EQ(CustomUpdater::Instance()->UnscaledCount(), 0);
}

TEST_F(TimerTest, TimersMayStopOtherTimersFromTheirEvents) {
    Timer a(10.0f), b(10.0f);
    int bTicks = 0;
    a.OnTick().Add([&](float) { b.Stop(); });
    b.OnTick().Add([&](float) { ++bTicks; });
    a.Start();
    b.Start();
    Frames(5);
    // b was stepped in the frame it was stopped (the list changes at the end of
    // the frame) but ticks only while running: it was stopped before its step.
    EXPECT_EQ(bTicks, 0);
    EXPECT_EQ(CustomUpdater::Instance()->ScaledCount(), 1);
}
