// Delayed calls: frames, end of frame, game versus real seconds, cancelling.
#include "TimeFixture.h"

#include "core/time/DelayManager.h"
#include "core/time/TimeManager.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

#include <memory>
#include <string>
#include <vector>

namespace {
// Tests delayed callbacks by ticking the engine frame by frame and noting when each one fires.
// Calls are scheduled through DelayManager by frame count, game seconds, real seconds or a wait
// object, and the returned handle can report or cancel a pending call. The routines run on the
// manager's own object, so their life is tied to it and not to the caller. A probe component
// writes the order of the frame phases through this pointer, which is set only while one test's
// local vector is in use.
std::vector<std::string>* g_trace = nullptr;

// Asks for an end-of-frame call from its first Update and records where the
// frame's phases run relative to it.
class EndOfFrameProbe : public engine::Component {
public:
    // Update runs each frame, so without this flag the probe would queue another end-of-frame call
    // every time.
    bool asked = false;
    void Update() override {
        g_trace->push_back("Update" + std::to_string(engine::Time::FrameCount()));
        if (asked) return;
        asked = true;
        DelayManager::Instance()->ExecuteInEndOnFrame(
            [] { g_trace->push_back("EndOfFrame" + std::to_string(engine::Time::FrameCount())); });
    }
    void LateUpdate() override { g_trace->push_back("LateUpdate" + std::to_string(engine::Time::FrameCount())); }
};

// A wait that ends when the test clears its flag, so the moment of release is under the test's
// control.
struct FlagWait : engine::CustomWait {
    bool keepWaiting = true;
    bool KeepWaiting() override { return keepWaiting; }
};
} // namespace

using DelayManagerTest = TimeFixture;

TEST_F(DelayManagerTest, NFramesRunsAtOnceForZeroAndAfterExactlyNFramesOtherwise) {
    struct Case { int frames; int expectedTicks; };
    // A negative count is treated like zero: the callback runs inside the call itself, before any
    // frame is ticked.
    for (Case c : {Case{-2, 0}, Case{0, 0}, Case{1, 1}, Case{3, 3}}) {
        int calls = 0;
        DelayManager::Instance()->ExecuteInNFrames(c.frames, [&] { ++calls; });
        if (c.expectedTicks == 0) {
            EXPECT_EQ(calls, 1) << "frames " << c.frames << " must run inside the call";
            continue;
        }
        EXPECT_EQ(calls, 0) << c.frames;
        // FramesUntil checks after each tick and returns that tick's number, so a delay of 3 must
        // give exactly 3, not 2 or 4.
        EXPECT_EQ(FramesUntil([&] { return calls > 0; }), c.expectedTicks) << c.frames;
        Frame();
        EXPECT_EQ(calls, 1) << "runs once: " << c.frames;
    }
}

TEST_F(DelayManagerTest, OneFrameRunsOnTheNextFrameAndEndOfFrameAfterThisFramesUpdates) {
    int calls = 0;
    DelayManager::Instance()->ExecuteInOneFrame([&] { ++calls; });
    EXPECT_EQ(calls, 0);
    Frame();
    EXPECT_EQ(calls, 1);

    std::vector<std::string> trace;
    g_trace = &trace;
    engine::SceneObject::Create("Probe")->AddComponent<EndOfFrameProbe>();
    Frame(); // Start + first Update
    const std::string f = std::to_string(engine::Time::FrameCount());
    // The probe writes through this pointer in every Update and LateUpdate, so no frame may be
    // ticked in this test after it is cleared.
    g_trace = nullptr;
    EXPECT_EQ(trace, (std::vector<std::string>{"Update" + f, "LateUpdate" + f, "EndOfFrame" + f}));
}

TEST_F(DelayManagerTest, GameSecondsFollowTheTimeScaleAndRealSecondsDoNot) {
    TimeManager::Instance()->SetTimeScale(0.05f);
    double gameDone = -1, realDone = -1;
    DelayManager::Instance()->ExecuteInTime(1.0f, [&] { gameDone = RealNow(); });
    DelayManager::Instance()->ExecuteInTimeUnscaled(1.0f, [&] { realDone = RealNow(); });
    // The limit of 1500 frames is 25 real seconds, above the 20 expected. If the callback never
    // comes, FramesUntil returns -1 and the assertion stops the test.
    ASSERT_GT(FramesUntil([&] { return gameDone >= 0; }, 60 * 25), 0);
    // The tolerance of one and a half frames, 25 ms, allows for callbacks that can only run on a
    // frame boundary.
    EXPECT_NEAR(realDone, 1.0, 1.5 * kFrame);
    EXPECT_NEAR(gameDone, 20.0, 1.5 * kFrame); // 1 game second at 0.05 takes 20 real ones
}

TEST_F(DelayManagerTest, StopExecuterCancelsAndIgnoresEmptyOrFinishedHandles) {
    engine::LogCapture log;
    int cancelled = 0, kept = 0;
    auto handle = DelayManager::Instance()->ExecuteInTime(0.1f, [&] { ++cancelled; });
    auto other = DelayManager::Instance()->ExecuteInTime(0.1f, [&] { ++kept; });
    EXPECT_TRUE(handle.IsRunning());
    DelayManager::Instance()->StopExecuter(handle);
    EXPECT_FALSE(handle.IsRunning());
    DelayManager::Instance()->StopExecuter({}); // a none handle
    // 30 frames are half a second, well past the 0.1 s delay, so a call that was not cancelled
    // would have fired by now.
    Frames(30);
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(kept, 1);
    DelayManager::Instance()->StopExecuter(other); // already ran
    DelayManager::Instance()->StopExecuter(handle); // already stopped
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(DelayManagerTest, WaitObjectsAndNoneCallbacks) {
    auto wait = std::make_shared<FlagWait>();
    int custom = 0, until = 0;
    bool ready = false;
    // The test keeps its own shared pointer to the wait, so it can still clear the flag after
    // handing it over.
    DelayManager::Instance()->ExecuteCustomRoutine(wait, [&] { ++custom; });
    DelayManager::Instance()->ExecuteRoutine(engine::WaitUntil([&] { return ready; }), [&] { ++until; });
    // None callbacks just wait and finish.
    auto none = DelayManager::Instance()->ExecuteInOneFrame(nullptr);
    DelayManager::Instance()->ExecuteInNFrames(0, nullptr);
    // Several frames pass with both conditions unmet, so a wait that ended after a fixed number of
    // frames would show up. They also give the call with no callback time to finish.
    Frames(5);
    EXPECT_EQ(custom + until, 0);
    EXPECT_FALSE(none.IsRunning());
    wait->keepWaiting = false;
    ready = true;
    // Both conditions are checked again every frame, so one tick after they change is enough.
    Frame();
    EXPECT_EQ(custom, 1);
    EXPECT_EQ(until, 1);
}

TEST_F(DelayManagerTest, CallsOutliveTheCallersObjectButNotTheManager) {
    // The routine belongs to the manager, so destroying the caller does not stop it...
    int calls = 0;
    engine::SceneObject* caller = engine::SceneObject::Create("Caller");
    DelayManager::Instance()->ExecuteInOneFrame([&] { ++calls; });
    // The callback captures only the counter and nothing of the caller, so it stays valid when it
    // runs after this.
    engine::Destroy(caller);
    Frame();
    EXPECT_EQ(calls, 1);
    // ...while destroying the manager does.
    DelayManager::Instance()->ExecuteInNFrames(2, [&] { ++calls; });
    engine::Destroy(DelayManager::Instance()->GetSceneObject());
    // Three frames exceed the two-frame delay, so the call would have raised the count to 2 had it
    // survived the manager.
    Frames(3);
    EXPECT_EQ(calls, 1);
}
