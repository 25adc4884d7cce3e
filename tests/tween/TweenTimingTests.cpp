/*
 * Checks single tweens over time: which frame they end on, and how delay, easing, loops, relative
 * ends and the choice of game or real time shape the value. Time moves only through the manager's
 * update, which takes a game step and a real step, so each expected value can be worked out from
 * the steps taken. End values are mostly compared exactly, because a finished tween must land on
 * its end and not near it. The later tests cover ending by hand, pausing and handles that outlive
 * their tween.
 */
#include "TweenFixture.h"

#include "engine/math/Math.h"

#include <cmath>

using namespace engine;

TEST_F(TweenTest, DurationIsReachedExactlyOnTheRightFrame) {
    struct Case {
        float duration, dt;
        int framesToEnd;
    };
    // 0.1 and 1/60 have no exact float form, so their sums may miss 1.0 slightly and must still
    // end on frames 10 and 60. A step of 0.3 ends on the fourth frame, since three make 0.9, and a
    // step of 2.0 overshoots a 0.5 s tween in one.
    const Case cases[] = {
        {1.0f, 0.25f, 4}, {1.0f, 0.1f, 10}, {1.0f, 1.0f / 60.0f, 60}, {1.0f, 0.3f, 4}, {0.5f, 2.0f, 1}, {2.0f, 0.05f, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "duration " << c.duration << " dt " << c.dt);
        // SetUp runs once per test, not per case, so each case clears the manager itself.
        TweenManager::Clear();
        float value = 3.0f;
        int completes = 0;
        TweenHandle h = FloatTo(value, 10.0f, c.duration).OnComplete([&] { ++completes; });
        Step(c.framesToEnd - 1, c.dt);
        EXPECT_LT(value, 10.0f);
        EXPECT_TRUE(h.IsActive());
        EXPECT_EQ(completes, 0);
        Step(1, c.dt);
        EXPECT_EQ(value, 10.0f);  // bit-exact, not just near
        EXPECT_EQ(completes, 1);
        EXPECT_FALSE(h.IsActive());
        // Further frames must neither move the value nor complete the tween again.
        Step(3, c.dt);
        EXPECT_EQ(value, 10.0f);
        EXPECT_EQ(completes, 1);
    }
}

TEST_F(TweenTest, RealTimeTweensIgnoreTheTimeScale) {
    // Slow motion at 0.05: the frame loop passes game dt = 0.05 * real dt.
    float gameValue = 0.0f, realValue = 0.0f;
    FloatTo(gameValue, 1.0f, 1.0f);
    TweenHandle real = FloatTo(realValue, 1.0f, 1.0f).SetUpdate(true);
    const float realDt = 0.1f, timeScale = 0.05f;
    // Each frame is 0.005 s of game time and 0.1 s of real time. Ten frames fill the real second
    // but give the game tween 0.05 s; the 190 that follow bring it to 200 × 0.005 = 1 s.
    for (int i = 0; i < 10; ++i) TweenManager::Update(realDt * timeScale, realDt);
    EXPECT_EQ(realValue, 1.0f);
    EXPECT_FALSE(real.IsActive());
    EXPECT_NEAR(gameValue, 0.05f, 1e-5f);
    for (int i = 0; i < 190; ++i) TweenManager::Update(realDt * timeScale, realDt);
    EXPECT_EQ(gameValue, 1.0f);

    // Paused game: game dt 0, real-time UI still animates.
    float menu = 0.0f, world = 0.0f;
    FloatTo(menu, 1.0f, 0.5f).SetUpdate(true);
    FloatTo(world, 1.0f, 0.5f);
    for (int i = 0; i < 5; ++i) TweenManager::Update(0.0f, 0.1f);
    EXPECT_EQ(menu, 1.0f);
    EXPECT_EQ(world, 0.0f);
}

TEST_F(TweenTest, EveryValueTypeEndsOnItsEndValue) {
    int i = 0;
    glm::vec2 v2(0.0f);
    glm::vec3 v3(1.0f, 2.0f, 3.0f);
    glm::vec4 v4(0.0f);
    // From 350 to 10 degrees is 20 the short way, so the halfway point is 0.
    glm::quat q = Math::Euler(0, 350, 0);
    Color c = Color::black;
    Tween::To([&] { return i; }, [&](int v) { i = v; }, 10, 1.0f);
    // 0.1, -7.3 and 0.7 cannot be stored exactly, which makes the equality checks at the end test
    // that the end value itself is written and not a computed one.
    Tween::To([&] { return v2; }, [&](glm::vec2 v) { v2 = v; }, glm::vec2(0.1f, -7.3f), 1.0f);
    Tween::To([&] { return v3; }, [&](glm::vec3 v) { v3 = v; }, glm::vec3(-1.0f, 0.7f, 1e4f), 1.0f);
    Tween::To([&] { return v4; }, [&](glm::vec4 v) { v4 = v; }, glm::vec4(1, 2, 3, 4), 1.0f);
    Tween::To([&] { return q; }, [&](glm::quat v) { q = v; }, Math::Euler(0, 10, 0), 1.0f);
    Tween::To([&] { return c; }, [&](Color v) { c = v; }, Color::red.WithAlpha(0.5f), 1.0f);

    Step(1, 0.25f);
    EXPECT_EQ(i, 3);  // 2.5 rounds away from zero
    // 1 + (-1 - 1) × 0.25 = 0.5.
    EXPECT_NEAR(v3.x, 0.5f, 1e-5f);
    // The rotation goes the short way through 0 degrees, not via 180.
    Step(1, 0.25f);
    EXPECT_LT(Math::Angle(q, glm::quat(1, 0, 0, 0)), 0.01f);
    // Alpha is interpolated like the colour channels: from 1 to 0.5, it is 0.75 halfway.
    EXPECT_EQ(c, Color(0.5f, 0.0f, 0.0f, 0.75f));
    Step(2, 0.25f);
    EXPECT_EQ(i, 10);
    EXPECT_EQ(v2, glm::vec2(0.1f, -7.3f));
    EXPECT_EQ(v3, glm::vec3(-1.0f, 0.7f, 1e4f));
    EXPECT_EQ(v4, glm::vec4(1, 2, 3, 4));
    // Rotations are compared by angle because q and -q are the same rotation with different
    // components.
    EXPECT_LT(Math::Angle(q, Math::Euler(0, 10, 0)), 1e-3f);
    EXPECT_EQ(c, Color::red.WithAlpha(0.5f));
}

TEST_F(TweenTest, StartValueIsReadWhenTheTweenStartsAfterItsDelay) {
    float value = 0.0f;
    TweenHandle h = FloatTo(value, 10.0f, 1.0f).SetDelay(0.5f);
    Step(2, 0.2f);  // 0.4 s: still waiting
    EXPECT_EQ(value, 0.0f);
    // Elapsed leaves the delay out and stays 0 until the tween starts.
    EXPECT_EQ(h.Elapsed(), 0.0f);
    value = 6.0f;  // gameplay moved it meanwhile
    Step(1, 0.2f);  // 0.6 s: started 0.1 s ago from 6
    // 6 + (10 - 6) × 0.1 = 6.4. Had the start been read on creation, the value would have jumped
    // back to about 1.
    EXPECT_NEAR(value, 6.4f, 1e-4f);
    EXPECT_NEAR(h.Elapsed(), 0.1f, 1e-5f);
    EXPECT_EQ(h.Duration(), 1.0f);
    Step(5, 0.2f);  // 1.6 s total
    EXPECT_EQ(value, 10.0f);
}

TEST_F(TweenTest, RelativeAndFrom) {
    float a = 5.0f;
    // The end is an offset from the start: 5 + 3 = 8, so halfway gives 6.5.
    FloatTo(a, 3.0f, 1.0f).SetRelative();
    float b = 5.0f;
    // From swaps the direction: the value jumps to 1 and returns to the 5 it had, passing 3
    // halfway.
    FloatTo(b, 1.0f, 1.0f).From();
    EXPECT_EQ(b, 1.0f);  // applied at once, before any update
    float c = 5.0f;
    FloatTo(c, 2.0f, 1.0f).SetRelative().From();
    // Combined, the offset gives the starting point, 5 + 2 = 7, and the tween runs back to 5.
    EXPECT_EQ(c, 7.0f);
    glm::quat q = Math::Euler(0, 90, 0);
    Tween::To([&] { return q; }, [&](glm::quat v) { q = v; }, Math::Euler(0, 45, 0), 1.0f).SetRelative();

    Step(1, 0.5f);
    EXPECT_NEAR(a, 6.5f, 1e-5f);
    EXPECT_NEAR(b, 3.0f, 1e-5f);
    Step(1, 0.5f);
    EXPECT_EQ(a, 8.0f);
    EXPECT_EQ(b, 5.0f);
    EXPECT_EQ(c, 5.0f);
    // The relative turn is added to the start: 90 + 45 = 135 degrees.
    EXPECT_LT(Math::Angle(q, Math::Euler(0, 135, 0)), 1e-3f);
}

TEST_F(TweenTest, EaseAndCurveShapeTheProgress) {
    float eased = 0.0f, curved = 0.0f;
    FloatTo(eased, 1.0f, 1.0f).SetEase(Ease::OutQuad);
    // Designer curve: jumps to 0.8 in the first half, then eases to 1.
    FloatTo(curved, 10.0f, 1.0f).SetEase(AnimationCurve({{0, 0, 0, 0}, {0.5f, 0.8f, 0, 0}, {1, 1, 0, 0}}));
    Step(1, 0.5f);
    // OutQuad at half time is 1 - 0.5 × 0.5 = 0.75.
    EXPECT_NEAR(eased, 0.75f, 1e-6f);
    // The curve gives the share of the way to the end: 0.8 × 10.
    EXPECT_NEAR(curved, 8.0f, 1e-5f);
    Step(1, 0.5f);
    EXPECT_EQ(eased, 1.0f);
    EXPECT_EQ(curved, 10.0f);

    // OutBack overshoots on the way.
    float back = 0.0f, peak = 0.0f;
    // The overshoot lies between the ends, so it is caught frame by frame; OnUpdate sees the value
    // already written for that frame.
    FloatTo(back, 1.0f, 1.0f).SetEase(Ease::OutBack).OnUpdate([&] { peak = std::max(peak, back); });
    Step(20, 0.05f);
    EXPECT_GT(peak, 1.05f);
    EXPECT_EQ(back, 1.0f);
}

TEST_F(TweenTest, LoopsRestartYoyoIncremental) {
    float restart = 0.0f, yoyo = 0.0f, incremental = 0.0f;
    int restartCompletes = 0;
    TweenHandle r = FloatTo(restart, 1.0f, 1.0f).SetLoops(2).OnComplete([&] { ++restartCompletes; });
    FloatTo(yoyo, 1.0f, 1.0f).SetLoops(3, LoopType::Yoyo);
    FloatTo(incremental, 1.0f, 1.0f).SetLoops(3, LoopType::Incremental);

    Step(3, 0.5f);  // 1.5 s
    EXPECT_NEAR(restart, 0.5f, 1e-5f);
    EXPECT_NEAR(yoyo, 0.5f, 1e-5f);  // on its way back
    // Each incremental pass starts where the last one ended: 1 + 0.5.
    EXPECT_NEAR(incremental, 1.5f, 1e-5f);
    EXPECT_EQ(r.CompletedLoops(), 1);
    EXPECT_NEAR(r.Elapsed(), 0.5f, 1e-5f);
    Step(1, 0.5f);  // 2 s
    // The last restart pass stays on its end value and does not jump back to 0.
    EXPECT_EQ(restart, 1.0f);
    EXPECT_EQ(restartCompletes, 1);
    EXPECT_EQ(yoyo, 0.0f);  // end of the way back
    Step(2, 0.5f);  // 3 s
    EXPECT_EQ(yoyo, 1.0f);
    EXPECT_EQ(incremental, 3.0f);
    EXPECT_EQ(restartCompletes, 1);

    // A single big step crosses several loops and still lands right.
    float big = 0.0f;
    FloatTo(big, 1.0f, 1.0f).SetLoops(4, LoopType::Yoyo);
    Step(1, 3.25f);
    // 3.25 s is a quarter into the fourth pass. That one runs backwards, so the value is 1 - 0.25.
    EXPECT_NEAR(big, 0.75f, 1e-5f);
}

TEST_F(TweenTest, EndlessLoopsRunUntilCompleted) {
    float value = 0.0f;
    int completes = 0;
    TweenHandle h = FloatTo(value, 1.0f, 1.0f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completes; });
    Step(1000, 0.1f);  // 100 s
    EXPECT_TRUE(h.IsActive());
    EXPECT_EQ(completes, 0);
    Step(3, 0.1f);  // 100.3 s: loop 100 (forward), 0.3 in
    // The tolerance is wider here because 1003 steps of 0.1 add up their rounding.
    EXPECT_NEAR(value, 0.3f, 1e-3f);
    h.Complete();  // finishes the loop it is in
    // Pass 100, counted from 0, runs forwards, so finishing it ends on 1; a backward pass would
    // end on 0.
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(h.IsActive());

    // Or let it run out: end after the pass it is in.
    float other = 0.0f;
    TweenHandle endless = FloatTo(other, 1.0f, 1.0f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completes; });
    Step(5, 0.5f);  // 2.5 s: third pass, forwards
    EXPECT_EQ(endless.CompletedLoops(), 2);
    // Two passes are done, so a count of 3 turns the endless tween into one that ends with its
    // present pass, at 3 s.
    endless.SetLoops(endless.CompletedLoops() + 1, LoopType::Yoyo);
    Step(1, 0.25f);
    EXPECT_TRUE(endless.IsActive());
    Step(1, 0.25f);
    EXPECT_EQ(other, 1.0f);
    // The counter is shared with the first tween of this test, which added the other one.
    EXPECT_EQ(completes, 2);
    EXPECT_FALSE(endless.IsActive());
}

TEST_F(TweenTest, YoyoMirrorsTheEaseAndIncrementalWorksForEveryType) {
    float eased = 0.0f;
    FloatTo(eased, 1.0f, 1.0f).SetEase(Ease::OutQuad).SetLoops(2, LoopType::Yoyo);
    Step(5, 0.25f);  // 1.25 s: a quarter of the way back plays the ease backwards
    // The way back runs the progress from 1 to 0 through the same ease: 0.75 gives 0.9375. Easing
    // the return as a fresh move would give 1 - 0.4375 = 0.5625.
    EXPECT_NEAR(eased, Ease::Evaluate(Ease::OutQuad, 0.75f), 1e-6f);

    int i = 0;
    glm::quat q(1.0f, 0.0f, 0.0f, 0.0f);
    Color c = Color::black;
    Tween::To([&] { return i; }, [&](int v) { i = v; }, 5, 1.0f).SetLoops(3, LoopType::Incremental);
    Tween::To([&] { return q; }, [&](glm::quat v) { q = v; }, Math::Euler(0, 30, 0), 1.0f)
        .SetLoops(3, LoopType::Incremental);
    Tween::To([&] { return c; }, [&](Color v) { c = v; }, Color(0.1f, 0.0f, 0.0f, 1.0f), 1.0f)
        .SetLoops(3, LoopType::Incremental);
    Step(6, 0.25f);  // 1.5 s: second pass, halfway
    EXPECT_EQ(i, 8);  // 5 + 2.5 rounded
    // One full pass of 30 degrees and half of another.
    EXPECT_LT(Math::Angle(q, Math::Euler(0, 45, 0)), 1e-2f);
    Step(6, 0.25f);
    EXPECT_EQ(i, 15);
    EXPECT_LT(Math::Angle(q, Math::Euler(0, 90, 0)), 1e-2f);
    EXPECT_NEAR(c.r, 0.3f, 1e-6f);
}

TEST_F(TweenTest, CompleteAndKillFireCallbacksOnce) {
    struct Counts {
        int update = 0, complete = 0, kill = 0;
    };
    // The counts are captured by reference, so each Counts must outlive its tween. Creating the
    // three tweens alike leaves the way they are ended as the only difference.
    auto make = [&](float& v, Counts& n) {
        return FloatTo(v, 10.0f, 1.0f)
            .OnUpdate([&n] { ++n.update; })
            .OnComplete([&n] { ++n.complete; })
            .OnKill([&n] { ++n.kill; });
    };
    float a = 0.0f, b = 0.0f, c = 0.0f;
    Counts ca, cb, cc;
    TweenHandle ha = make(a, ca), hb = make(b, cb), hc = make(c, cc);
    Step(1, 0.25f);

    ha.Complete();
    // The second call finds the tween gone, and the counts stay at 1.
    ha.Complete();
    EXPECT_EQ(a, 10.0f);
    EXPECT_EQ(ca.complete, 1);
    // Completing also ends the tween, so OnKill follows OnComplete.
    EXPECT_EQ(ca.kill, 1);

    hb.Kill();
    EXPECT_EQ(b, 2.5f);  // stays where it was
    EXPECT_EQ(cb.complete, 0);
    EXPECT_EQ(cb.kill, 1);

    // With true the tween is completed before it is killed: it reaches its end value and both
    // callbacks run.
    hc.Kill(true);
    EXPECT_EQ(c, 10.0f);
    EXPECT_EQ(cc.complete, 1);
    EXPECT_EQ(cc.kill, 1);

    // Taken after all three have ended, to show that no update callback comes later.
    const int updates = ca.update + cb.update + cc.update;
    Step(10, 0.25f);
    EXPECT_EQ(ca.update + cb.update + cc.update, updates);
    // Two and not three: hb was killed without completing.
    EXPECT_EQ(ca.complete + cb.complete + cc.complete, 2);
    EXPECT_EQ(TweenManager::ActiveCount(), 0);

    // Completing a tween that never started reads its start and ends.
    float d = 1.0f;
    int dComplete = 0;
    FloatTo(d, 4.0f, 1.0f).OnComplete([&] { ++dComplete; }).Complete();
    EXPECT_EQ(d, 4.0f);
    EXPECT_EQ(dComplete, 1);
}

TEST_F(TweenTest, PauseAndPlay) {
    float value = 0.0f;
    TweenHandle h = FloatTo(value, 1.0f, 1.0f);
    Step(1, 0.25f);
    h.Pause();
    EXPECT_FALSE(h.IsPlaying());
    EXPECT_TRUE(h.IsActive());
    // Four steps are a full second, enough to finish the tween if the pause did not hold.
    Step(4, 0.25f);
    EXPECT_EQ(value, 0.25f);
    h.Play();
    EXPECT_TRUE(h.IsPlaying());
    Step(3, 0.25f);
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTest, HandlesStaySafeAfterTheTweenIsGone) {
    TweenHandle none;
    // A handle that never had a tween accepts the whole chain and ignores it.
    none.SetEase(Ease::InQuad).SetDelay(1.0f).OnComplete([] { FAIL(); });
    none.Kill();
    none.Complete();
    EXPECT_FALSE(none.IsActive());
    EXPECT_EQ(none.Duration(), 0.0f);

    float a = 0.0f;
    TweenHandle old = FloatTo(a, 1.0f, 0.1f);
    Step(1, 0.1f);
    EXPECT_FALSE(old.IsActive());
    // The freed slot is reused; the old handle must not reach the new tween.
    float b = 0.0f;
    TweenHandle fresh = FloatTo(b, 1.0f, 1.0f);
    old.Kill();
    old.Pause();
    // Kill and Pause through the old handle must have no effect on the tween now using its slot.
    EXPECT_TRUE(fresh.IsActive());
    EXPECT_TRUE(fresh.IsPlaying());
    Step(1, 0.5f);
    EXPECT_EQ(b, 0.5f);
}

TEST_F(TweenTest, ZeroDurationAndDelayedCalls) {
    float value = 0.0f;
    FloatTo(value, 5.0f, 0.0f);
    int calls = 0, realCalls = 0, killedCalls = 0;
    Tween::DelayedCall(0.5f, [&] { ++calls; });
    Tween::DelayedCall(0.5f, [&] { ++realCalls; }, true);
    TweenHandle killed = Tween::DelayedCall(0.1f, [&] { ++killedCalls; });
    killed.Kill();
    // An update of zero length is enough to finish a tween of zero duration.
    TweenManager::Update(0.0f, 0.0f);
    EXPECT_EQ(value, 5.0f);
    // 4 × 0.125 = 0.5 s of real time fires the call made with true; the other waits for game time,
    // which stands still.
    for (int i = 0; i < 4; ++i) TweenManager::Update(0.0f, 0.125f);  // game paused
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(realCalls, 1);
    // 0.6 s of game time passes the 0.5 s delay. The real-time call has already fired and does not
    // come again.
    for (int i = 0; i < 3; ++i) TweenManager::Update(0.2f, 0.2f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(realCalls, 1);
    EXPECT_EQ(killedCalls, 0);
}
