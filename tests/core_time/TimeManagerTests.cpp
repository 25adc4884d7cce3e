// The time scale: immediate and eased changes, the physics step and maximum
// frame step that follow it, and refused scales.
#include "TimeFixture.h"

#include "core/time/TimeManager.h"

#include "engine/log/Log.h"

#include <cmath>
#include <limits>

// Checks the global time scale and the two engine limits tied to it: the physics step and the
// maximum frame step, each kept at its base value times the scale. SetUp records the bases before
// a test changes the scale, and ExpectScale compares all three values against them. Easings
// advance on real time, so tests tick a known number of 60 Hz frames and look at the scale and the
// callback count. Starting a new easing, or stopping, completes the running one first, including
// its callback.
class TimeManagerTest : public TimeFixture {
protected:
    void SetUp() override {
        TimeFixture::SetUp();
        manager = TimeManager::Instance();
        baseFixed = engine::Time::FixedDeltaTime();
        baseMax = engine::Time::MaximumDeltaTime();
    }
    void ExpectScale(float scale, const char* where) {
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), scale) << where;
        EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), baseFixed * scale) << where;
        EXPECT_FLOAT_EQ(engine::Time::MaximumDeltaTime(), baseMax * scale) << where;
    }
    TimeManager* manager = nullptr;
    float baseFixed = 0, baseMax = 0;
};

TEST_F(TimeManagerTest, PhysicsStepAndMaximumFrameStepFollowTheScale) {
    // Each step must come from the base and not from the last value: after 0.5, a scale of 0.05
    // gives base * 0.05, not base * 0.025.
    for (float scale : {0.5f, 0.05f, 2.0f, 1.0f}) {
        manager->SetTimeScale(scale);
        ExpectScale(scale, "SetTimeScale");
    }
    EXPECT_FLOAT_EQ(manager->BaseFixedDeltaTime(), baseFixed);
    EXPECT_FLOAT_EQ(manager->BaseMaximumDeltaTime(), baseMax);
    // Physics keeps its steps per real second (50) in slow motion.
    manager->SetTimeScale(0.5f);
    const int before = Runtime().Time().fixedStepCount;
    Frames(120); // 2 real seconds
    // Two real seconds at scale 0.5 are one game second, but the physics step is halved too, so
    // the number of steps equals that of two seconds at full speed: 100 with a base step of 0.02.
    EXPECT_NEAR(Runtime().Time().fixedStepCount - before, 2.0 / baseFixed, 1.0);
}

TEST_F(TimeManagerTest, RepeatedEasingsDoNotDriftTheSteps) {
    for (int i = 0; i < 25; ++i) {
        // 0.1 s lasts 6 frames, so 3 frames stop it midway. The next easing takes 3 frames and
        // gets 4, and the return to default takes 6 and gets 7, so each round ends at rest.
        manager->SetTimeScale(TimeChangeInfo{0.05f, 0.1f}, {});
        Frames(3); // interrupted half way
        manager->SetTimeScale(TimeChangeInfo{0.3f, 0.05f}, {});
        Frames(4);
        manager->SetDefault(0.1f);
        Frames(7);
    }
    ExpectScale(1.0f, "after the easings");
    // Compared exactly, not within a tolerance: the steps are derived from the stored bases, so 25
    // rounds must leave no rounding error behind.
    EXPECT_EQ(engine::Time::MaximumDeltaTime(), baseMax);
    EXPECT_EQ(engine::Time::FixedDeltaTime(), baseFixed);
}

TEST_F(TimeManagerTest, ScalesAtOrBelowZeroAreRefusedWithAnError) {
    manager->SetTimeScale(0.5f);
    // NaN is listed because every ordered comparison with it is false, so a plain "scale <= 0"
    // check would let it through.
    for (float bad : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        engine::LogCapture log;
        manager->SetTimeScale(bad);
        manager->SetTimeScaleImmediate(bad);
        int called = 0;
        manager->SetTimeScale(TimeChangeInfo{bad, 0.5f}, [&] { ++called; });
        Frames(40);
        // One error for each of the three calls above; the capture is made anew for every bad
        // value.
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 3) << bad;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Time scale must be greater than 0")) << bad;
        EXPECT_EQ(called, 1) << "the caller's flow goes on: " << bad;
        ExpectScale(0.5f, "unchanged");
    }
}

TEST_F(TimeManagerTest, EasingRunsOnRealTimeAndCallsBackOnce) {
    int called = 0;
    manager->SetTimeScale(TimeChangeInfo::DefaultSlowMo, [&] { ++called; });
    EXPECT_TRUE(manager->IsEasing());
    float last = manager->CurrentValue();
    // The preset eases for 0.5 s, which is 30 frames. 29 of them stop one short, so the callback
    // must still be pending and the scale above its target.
    for (int i = 0; i < 29; ++i) {
        Frame();
        EXPECT_LE(manager->CurrentValue(), last) << "frame " << i;
        last = manager->CurrentValue();
    }
    EXPECT_EQ(called, 0);
    EXPECT_GT(last, 0.05f);
    Frame(); // 0.5 real seconds, though game time crawled meanwhile
    EXPECT_EQ(called, 1);
    ExpectScale(0.05f, "at the end");
    Frames(30);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(manager->IsEasing());
}

TEST_F(TimeManagerTest, SetDefaultDuringSlowMotionEasingCompletesItThenEasesBack) {
    int slowMoDone = 0;
    float scaleAtCallback = 0;
    manager->SetTimeScale(TimeChangeInfo::DefaultSlowMo, [&] {
        ++slowMoDone;
        scaleAtCallback = manager->CurrentValue();
    });
    Frames(10);
    ASSERT_GT(manager->CurrentValue(), 0.05f);
    ASSERT_LT(manager->CurrentValue(), 1.0f);

    // Finishes the running easing before it returns: the scale jumps to 0.05, the callback fires,
    // and only then does the way back to 1 begin, from 0.05.
    manager->SetDefault(0.5f);
    EXPECT_EQ(slowMoDone, 1);
    EXPECT_FLOAT_EQ(scaleAtCallback, 0.05f); // jumped to the slow-motion target first
    ExpectScale(0.05f, "right after SetDefault");

    Frames(15); // half way back
    EXPECT_GT(manager->CurrentValue(), 0.05f);
    EXPECT_LT(manager->CurrentValue(), 1.0f);
    Frames(15);
    ExpectScale(1.0f, "0.5 real seconds later");
    EXPECT_EQ(slowMoDone, 1);
}

TEST_F(TimeManagerTest, ImmediateChangesAndStopAll) {
    int called = 0;
    manager->SetTimeScale(TimeChangeInfo::DefaultSlowMoForce, [&] { ++called; });
    EXPECT_EQ(called, 1); // a zero duration applies and calls back at once
    ExpectScale(0.05f, "force preset");

    manager->SetTimeScale(TimeChangeInfo::Default, [&] { ++called; });
    Frames(5);
    manager->SetTimeScaleImmediate(0.2f); // leaves the easing running...
    EXPECT_TRUE(manager->IsEasing());
    Frame();
    EXPECT_GT(manager->CurrentValue(), 0.2f); // ...which overrides it on its next step
    manager->StopAll();
    // The force preset counted once. StopAll adds the second by jumping the default easing to its
    // end and calling back, instead of dropping it.
    EXPECT_EQ(called, 2);
    ExpectScale(1.0f, "StopAll completes");
    EXPECT_FALSE(manager->IsEasing());

    manager->SetTimeScale(TimeChangeInfo::DefaultSlowMo, [&] { ++called; });
    Frames(5);
    // Also completes the slow-motion easing with its callback, yet the scale must end at 1 and not
    // at that easing's target.
    manager->SetDefaultImmediate();
    EXPECT_EQ(called, 3);
    ExpectScale(1.0f, "SetDefaultImmediate");
}

TEST_F(TimeManagerTest, AnEasingStartedFromACompletionCallbackIsCompletedToo) {
    int inner = 0;
    manager->SetTimeScale(TimeChangeInfo{0.5f, 1.0f}, [&] {
        manager->SetTimeScale(TimeChangeInfo{0.25f, 1.0f}, [&] { ++inner; });
    });
    Frames(5);
    // Completing the first easing runs its callback, which starts one towards 0.25. That one must
    // be completed as well before the easing to 0.8 starts, or two easings would write the scale
    // at once.
    manager->SetTimeScale(TimeChangeInfo{0.8f, 0.2f}, {});
    EXPECT_EQ(inner, 1); // not left running beside the new easing
    // 0.2 s is exactly 12 frames, so the easing has just reached its target.
    Frames(12);
    ExpectScale(0.8f, "only the last easing ran");
}
