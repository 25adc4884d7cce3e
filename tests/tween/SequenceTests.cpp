/*
 * Builds sequences from float tweens, intervals and callbacks, steps the manager by hand and
 * checks values and event order at chosen times. A sequence places its children on one timeline,
 * which must be laid out before it starts playing, and then drives them itself: pause, kill and
 * completion pass from it to its children. Callbacks write into a shared event log, so the order
 * inside a single step can be checked as well. Step sizes are mostly binary fractions such as 0.25
 * and 0.5, which lets many checks compare floats exactly.
 */
#include "TweenFixture.h"

#include "engine/log/Log.h"

#include <string>
#include <vector>

using namespace engine;

namespace {
class SequenceTest : public TweenTest {
protected:
    // Filled by the callbacks from Logged and Note and compared as a whole vector, so a missing,
    // repeated or misplaced event fails.
    std::vector<std::string> events;
    // The name is captured by value because the tween completes long after this call has returned.
    // The value is held by reference and must outlive the tween.
    TweenHandle Logged(float& value, float end, float duration, const std::string& name) {
        return FloatTo(value, end, duration)
            .OnComplete([this, name] { events.push_back(name + " done"); });
    }
    // Copies the text into the callback for the same reason, so a temporary string may be passed.
    std::function<void()> Note(const std::string& what) {
        return [this, what] { events.push_back(what); };
    }
};
} // namespace

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbacksPlayInOrder) {
    float a = 0.0f, b = 0.0f, c = 0.0f, d = 0.0f;
    SequenceHandle seq = Tween::Sequence();
    seq.Append(Logged(a, 1.0f, 1.0f, "a"))            // 0 .. 1
        .Append(Logged(b, 1.0f, 1.0f, "b"))           // 1 .. 2
        .Join(Logged(c, 1.0f, 0.5f, "c"))             // 1 .. 1.5
        .AppendInterval(0.5f)                         // .. 2.5
        .AppendCallback(Note("callback"))             // at 2.5
        .Insert(0.25f, Logged(d, 1.0f, 0.5f, "d"));   // 0.25 .. 0.75
    seq.OnComplete(Note("sequence done"));
    // 1 + 1 + 0.5. The joined c and the inserted d lie within that span and add nothing to it.
    EXPECT_FLOAT_EQ(seq.Duration(), 2.5f);

    Step(1, 0.5f);  // 0.5
    EXPECT_EQ(a, 0.5f);
    EXPECT_EQ(b, 0.0f);
    // d began at 0.25 and lasts 0.5, so at 0.5 it is halfway.
    EXPECT_EQ(d, 0.5f);
    Step(1, 0.75f);  // 1.25
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 0.25f);
    // c starts together with b at 1 but takes half as long: 0.25 s in, it is at 0.5 and b at 0.25.
    EXPECT_EQ(c, 0.5f);
    // Both ended within this one step, d at 0.75 and a at 1, and they are reported by time and not
    // in the order they were added.
    EXPECT_EQ(events, (std::vector<std::string>{"d done", "a done"}));
    Step(1, 0.5f);  // 1.75
    Step(1, 0.5f);  // 2.25
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(events.size(), 4u);
    // All four tweens are done by 2.25, but the trailing interval keeps the sequence alive until
    // 2.5.
    EXPECT_TRUE(seq.IsActive());
    Step(1, 0.25f);  // 2.5
    // A callback placed at the very end still fires before the sequence's own completion.
    EXPECT_EQ(events, (std::vector<std::string>{"d done", "a done", "c done", "b done", "callback", "sequence done"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, LaterTweensStartFromTheValueEarlierOnesLeft) {
    float x = 0.0f;
    SequenceHandle seq = Tween::Sequence();
    seq.Append(FloatTo(x, 10.0f, 1.0f)).Append(FloatTo(x, 5.0f, 1.0f).SetRelative());
    Step(3, 0.5f);
    // The second tween reads its start when its turn comes, so it runs from 10 to 10 + 5 = 15 and
    // is at 12.5 halfway. Had it read x when it was appended, it would have run from 0 to 5.
    EXPECT_EQ(x, 12.5f);
    Step(1, 0.5f);
    EXPECT_EQ(x, 15.0f);
}

TEST_F(SequenceTest, OneBigStepFiresEverythingInTimelineOrder) {
    float a = 0.0f, b = 0.0f;
    SequenceHandle seq = Tween::Sequence();
    seq.AppendCallback(Note("start"))
        .Append(Logged(a, 1.0f, 0.5f, "a"))
        .AppendCallback(Note("middle"))
        .Append(Logged(b, 2.0f, 0.5f, "b"))
        .InsertCallback(0.25f, Note("quarter"));
    // One step of 10 s covers the whole 1 s timeline. "quarter" was added last but sits at 0.25,
    // ahead of "a done" at 0.5. At 0.5 itself a completes first, then "middle" fires.
    Step(1, 10.0f);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 2.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "quarter", "a done", "middle", "b done"}));
}

TEST_F(SequenceTest, RestartLoopsReplayCallbacksAndResetValues) {
    float x = 0.0f;
    int completes = 0;
    SequenceHandle seq = Tween::Sequence();
    seq.AppendCallback(Note("begin")).Append(FloatTo(x, 1.0f, 1.0f)).AppendCallback(Note("end"));
    seq.SetLoops(2).OnComplete([&] { ++completes; });
    Step(3, 0.5f);  // 1.5: second pass, halfway
    // The second pass started again from 0; without the reset x would have stayed at 1.
    EXPECT_EQ(x, 0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "end", "begin"}));
    Step(1, 0.5f);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "end", "begin", "end"}));
    // OnComplete belongs to the sequence as a whole, not to each pass.
    EXPECT_EQ(completes, 1);
}

TEST_F(SequenceTest, YoyoPlaysTheTimelineBackwards) {
    float x = 0.0f, y = 0.0f;
    SequenceHandle seq = Tween::Sequence();
    seq.Append(FloatTo(x, 1.0f, 1.0f)).Append(FloatTo(y, 1.0f, 1.0f)).InsertCallback(1.0f, Note("mid"));
    seq.SetLoops(2, LoopType::Yoyo);
    Step(5, 0.5f);  // 2.5: back half a second from the end
    // The timeline is 2 s long, so 2.5 s plays position 4 - 2.5 = 1.5 on the way back: x still
    // full, y half.
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 0.5f);
    Step(2, 0.5f);  // 3.5
    EXPECT_EQ(y, 0.0f);
    EXPECT_EQ(x, 0.5f);
    // The callback at 1.0 is crossed once in each direction, at 1 s and again at 3 s.
    EXPECT_EQ(events, (std::vector<std::string>{"mid", "mid"}));
    Step(1, 0.5f);
    EXPECT_EQ(x, 0.0f);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, SequenceSettingsDelayPauseAndNesting) {
    float x = 0.0f, y = 0.0f;
    SequenceHandle inner = Tween::Sequence();
    inner.Append(FloatTo(y, 1.0f, 1.0f));
    SequenceHandle outer = Tween::Sequence();
    outer.Append(FloatTo(x, 1.0f, 1.0f)).Append(inner).SetDelay(0.5f);
    // The two tweens make 2 s; the start delay of 0.5 is not part of the duration.
    EXPECT_FLOAT_EQ(outer.Duration(), 2.0f);
    Step(1, 0.5f);
    EXPECT_EQ(x, 0.0f);
    // 1.5 s less the delay is position 1.0, where x has just ended and the nested sequence is
    // about to start.
    Step(2, 0.5f);  // 1.5
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 0.0f);
    outer.Pause();
    // A nested sequence reports the paused state of the one that drives it.
    EXPECT_FALSE(inner.IsPlaying());
    Step(4, 0.5f);
    EXPECT_EQ(y, 0.0f);
    outer.Play();
    Step(1, 0.5f);  // 2.0
    // The four paused steps did not count: play went on from position 1.0 to 1.5.
    EXPECT_EQ(y, 0.5f);
    Step(1, 0.5f);
    EXPECT_EQ(y, 1.0f);
    EXPECT_FALSE(outer.IsActive());
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, KillingChildrenAndTheSequence) {
    struct Box {
        float v = 0.0f;
    } box;
    float x = 0.0f;
    int childKills = 0;
    SequenceHandle seq = Tween::Sequence();
    seq.Append(Tween::To([&] { return box.v; }, [&](float v) { box.v = v; }, 1.0f, 1.0f).SetTarget(&box))
        .Join(FloatTo(x, 1.0f, 2.0f).OnKill([&] { ++childKills; }));
    Step(1, 0.5f);
    // Returns the number of tweens killed. Searching by target also reaches tweens nested in a
    // sequence.
    EXPECT_EQ(Tween::Kill(&box), 1);  // a target inside a sequence
    Step(1, 0.5f);
    EXPECT_EQ(box.v, 0.5f);
    // The other child plays on: 1 s of its 2 s gives 0.5, while box.v stays where the kill left
    // it.
    EXPECT_EQ(x, 0.5f);
    EXPECT_TRUE(seq.IsActive());
    seq.Kill();
    // Killing the sequence kills the remaining child too, and its OnKill runs once.
    EXPECT_EQ(childKills, 1);
    Step(4, 0.5f);
    EXPECT_EQ(x, 0.5f);
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(SequenceTest, CallbacksMayKillOrCompleteTheirSequence) {
    float x = 0.0f, y = 0.0f;
    SequenceHandle seq = Tween::Sequence();
    seq.Append(FloatTo(x, 1.0f, 1.0f))
        .AppendCallback([&] { seq.Kill(); })
        .Append(FloatTo(y, 1.0f, 1.0f));
    // The step would reach position 1.5 and y = 0.5, but the callback at 1.0 ends the sequence and
    // the rest of the step is dropped.
    Step(1, 1.5f);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 0.0f);
    EXPECT_FALSE(seq.IsActive());

    float z = 0.0f;
    int completes = 0;
    SequenceHandle second = Tween::Sequence();
    // z reaches 0.5 on the second step. Complete then takes the whole sequence to its end from
    // inside a child's update, including the second tween, which had not started.
    second.Append(FloatTo(z, 1.0f, 1.0f).OnUpdate([&] { if (z >= 0.5f) second.Complete(); }))
        .Append(FloatTo(y, 2.0f, 1.0f));
    second.OnComplete([&] { ++completes; });
    Step(3, 0.25f);
    EXPECT_EQ(z, 1.0f);
    EXPECT_EQ(y, 2.0f);
    EXPECT_EQ(completes, 1);
}

TEST_F(SequenceTest, RefusesTweensThatCannotJoin) {
    LogCapture log;
    float a = 0.0f, b = 0.0f;
    TweenHandle started = FloatTo(a, 1.0f, 1.0f);
    // Moves the tween a quarter of the way, which is what makes it too late to join.
    Step(1, 0.25f);
    SequenceHandle seq = Tween::Sequence();
    seq.Append(started);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "already started"));
    TweenHandle fresh = FloatTo(b, 1.0f, 1.0f);
    SequenceHandle other = Tween::Sequence();
    other.Append(fresh);
    seq.Append(fresh);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "already in a sequence"));
    seq.Append(seq);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "cannot contain itself"));
    // All three refusals left the timeline empty.
    EXPECT_EQ(seq.Duration(), 0.0f);
    // Nested tweens are driven by their sequence only.
    fresh.Complete();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "inside a sequence"));
    EXPECT_TRUE(fresh.IsActive());
    // Once playing, the timeline is closed.
    Step(1, 0.25f);
    other.AppendInterval(1.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "AppendInterval ignored"));
    EXPECT_FLOAT_EQ(other.Duration(), 1.0f);
    // The refused tween kept running on its own.
    Step(2, 0.25f);
    // 0.25 s before the append, then 0.25 and 0.5 s after it, make up its full second.
    EXPECT_EQ(a, 1.0f);
}

TEST_F(SequenceTest, ChildSettingsChangedBeforeStartMoveTheTimeline) {
    float a = 0.0f, b = 0.0f;
    TweenHandle first = FloatTo(a, 1.0f, 1.0f);
    SequenceHandle seq = Tween::Sequence();
    seq.Append(first).Append(FloatTo(b, 1.0f, 1.0f));
    // The loop count is set after the append and still counts: the first child now takes 2 s, b
    // starts at 2, and at 2.5 s it is halfway.
    first.SetLoops(2);
    EXPECT_FLOAT_EQ(seq.Duration(), 3.0f);
    Step(5, 0.5f);
    EXPECT_EQ(b, 0.5f);
}
