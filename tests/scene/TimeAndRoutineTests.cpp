// Time stepping, the physics accumulator and frame routines.
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
struct Host : Component {
    // Counts physics steps. A test sets it back to zero to measure a later stretch on its own.
    int fixedSteps = 0;
    void FixedUpdate() override { ++fixedSteps; }
};

struct RoutineTest : ::testing::Test {
    Runtime runtime;
    // Relies on member order: runtime is declared above and therefore exists before this
    // initializer creates the scene object.
    Host* host = SceneObject::Create("Host")->AddComponent<Host>();
};

// Notes the frame number before each wait and once after the last, so two waits give three
// entries. The vector is held by reference across the waits and must outlive the routine.
Routine Count(std::vector<int>& out, Wait wait, int times) {
    for (int i = 0; i < times; ++i) {
        out.push_back(static_cast<int>(Time::FrameCount()));
        co_await Wait(wait);
    }
    out.push_back(static_cast<int>(Time::FrameCount()));
}
} // namespace

TEST_F(RoutineTest, PhysicsStepsFollowTheAccumulatorAndTimeScale) {
    runtime.Run(60, 1.0 / 60); // one second at the default 50 steps per second
    EXPECT_EQ(host->fixedSteps, 50);
    Time::SetTimeScale(0.5f);
    Time::SetFixedDeltaTime(0.01f); // as the time manager keeps steps per game second
    host->fixedSteps = 0;
    // 120 frames of 1/60 s at scale 0.5 give one game second, and at 0.01 s a step that is 100
    // steps. One step either way is allowed for rounding in the accumulator. Game time then reads
    // 2 s, counting the second run before.
    runtime.Run(120, 1.0 / 60); // two real seconds = one game second
    EXPECT_NEAR(host->fixedSteps, 100, 1);
    EXPECT_NEAR(Time::GameTime(), 2.0, 1e-6);
}

TEST_F(RoutineTest, FrameStepIsClampedByMaximumDeltaTime) {
    Time::SetMaximumDeltaTime(0.1f);
    // The step is cut to 0.1 s, which gives 0.1 / 0.02 = 5 physics steps, while the real-time
    // clock still moves on by the full second.
    runtime.Tick(1.0); // a hitch of one real second
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.1f);
    EXPECT_EQ(host->fixedSteps, 5);
    EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartup(), 1.0);
}

TEST_F(RoutineTest, NegativeTimeScaleIsRefused) {
    LogCapture log;
    Time::SetTimeScale(-1);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(RoutineTest, RoutineRunsAtOnceThenOncePerFrame) {
    std::vector<int> frames;
    host->StartRoutine(Count(frames, NextFrame(), 2));
    EXPECT_EQ(frames, (std::vector<int>{0}));
    // The routine has only two waits, so the third frame checks that nothing more is recorded
    // after its end.
    runtime.Run(3);
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 2}));
}

TEST_F(RoutineTest, GameSecondsFollowTheTimeScaleRealSecondsDoNot) {
    Time::SetTimeScale(0.05f);
    bool game = false, real = false;
    // The closures are kept in named variables because a suspended coroutine reaches its captures
    // through the closure object, which has to outlive it.
    auto waitGame = [&]() -> Routine { co_await WaitForSeconds(1); game = true; };
    auto waitReal = [&]() -> Routine { co_await WaitForSecondsRealtime(1); real = true; };
    host->StartRoutine(waitGame());
    host->StartRoutine(waitReal());
    // One frame more than a real second. At scale 0.05 only about 0.05 game seconds have passed,
    // and a whole one needs 20 real seconds, or 1200 frames.
    runtime.Run(61, 1.0 / 60);
    EXPECT_TRUE(real);
    EXPECT_FALSE(game);
    runtime.Run(20 * 60 - 61, 1.0 / 60); // 20 simulated real seconds in all
    EXPECT_TRUE(game);
}

TEST_F(RoutineTest, EndOfFrameWaitResumesTheSameFrame) {
    std::vector<int> frames;
    host->StartRoutine(Count(frames, WaitForEndOfFrame(), 1));
    runtime.Tick(0.01);
    EXPECT_EQ(frames, (std::vector<int>{0, 1})); // yielded before frame 1 ran, resumed at its end
}

TEST_F(RoutineTest, NestedRoutineResumesParentWhenDone) {
    std::vector<std::string> log;
    auto child = [&]() -> Routine { log.push_back("child start"); co_await NextFrame(); log.push_back("child end"); };
    auto parent = [&]() -> Routine { log.push_back("parent start"); co_await child(); log.push_back("parent end"); };
    host->StartRoutine(parent());
    // The child runs up to its first wait inside StartRoutine, so both start lines are there
    // before a frame has passed. The next tick ends the child and resumes the parent within the
    // same frame.
    EXPECT_EQ(log.size(), 2u);
    runtime.Tick(0.01);
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start", "child end", "parent end"}));
}

TEST_F(RoutineTest, StoppedOnDestroyAndDeactivateNotOnDisable) {
    int ticks = 0;
    auto forever = [&]() -> Routine { for (;;) { ++ticks; co_await NextFrame(); } };
    RoutineHandle h = host->StartRoutine(forever());
    host->SetEnabled(false);
    runtime.Tick(0.01);
    EXPECT_EQ(ticks, 2); // a disabled component's routines go on
    // Deactivating the object stops the routine at once, so the handle reports it before another
    // frame runs.
    host->GetSceneObject()->SetActive(false);
    EXPECT_FALSE(h.IsRunning());
    runtime.Tick(0.01);
    EXPECT_EQ(ticks, 2);
    host->GetSceneObject()->SetActive(true);
    host->SetEnabled(true);
    h = host->StartRoutine(forever());
    DestroyImmediate(host);
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, RoutineMayStopItself) {
    RoutineHandle self;
    int after = 0;
    auto r = [&]() -> Routine {
        // This wait lets StartRoutine return and fill in self before the routine uses it. After
        // stopping itself the routine runs on to its next wait and is not resumed from there, so
        // after stays 0.
        co_await NextFrame();
        host->StopRoutine(self);
        co_await NextFrame();
        ++after;
    };
    self = host->StartRoutine(r());
    runtime.Run(3);
    EXPECT_EQ(after, 0);
    EXPECT_FALSE(self.IsRunning());
}

TEST_F(RoutineTest, WaitUntilAndCustomWait) {
    bool flag = false, done = false, customDone = false;
    struct Countdown : CustomWait {
        int left = 3;
        // Answers true three times, with left at 3, 2 and 1, and false on the fourth call.
        bool KeepWaiting() override { return left-- > 0; }
    };
    auto r = [&]() -> Routine { co_await WaitUntil([&] { return flag; }); done = true; };
    auto c = [&]() -> Routine { co_await WaitCustom(std::make_shared<Countdown>()); customDone = true; };
    host->StartRoutine(r());
    host->StartRoutine(c());
    runtime.Run(2);
    EXPECT_FALSE(done);
    flag = true;
    runtime.Run(1);
    EXPECT_TRUE(done);
    runtime.Run(2);
    EXPECT_TRUE(customDone);
}

TEST(RoutineOwner, StartingOnInactiveObjectIsRefused) {
    Runtime runtime;
    LogCapture log;
    auto* host = SceneObject::Create("H")->AddComponent<Host>();
    host->GetSceneObject()->SetActive(false);
    auto r = []() -> Routine { co_return; };
    // The refused start returns a handle that tests false and logs one error.
    EXPECT_FALSE(host->StartRoutine(r()));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}
