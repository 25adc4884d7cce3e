/*
 * Checks what callbacks and setters may do to the manager while it is updating: kill or complete
 * their own tween, kill others, start new ones or clear everything. Tweens are updated in the
 * order they were created, and several tests depend on that to say which one has already moved in
 * a frame. A tween ends once however often it is asked to, and one created during an update waits
 * for the next.
 */
#include "TweenFixture.h"

#include "engine/log/Log.h"

#include <memory>
#include <string>
#include <vector>

using namespace engine;

TEST_F(TweenTest, OnUpdateMayKillItsOwnTween) {
    float value = 0.0f;
    int updates = 0, completes = 0, kills = 0;
    // Declared before the assignment so that the callback can capture it by reference; by the
    // first update it holds the real handle.
    TweenHandle h;
    h = FloatTo(value, 1.0f, 1.0f)
            .OnUpdate([&] {
                // The second update comes at 0.5 s, which is where the value must stay for the
                // remaining eight steps.
                if (++updates == 2) h.Kill();
            })
            .OnComplete([&] { ++completes; })
            .OnKill([&] { ++kills; });
    Step(10, 0.25f);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(value, 0.5f);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, OnCompleteMayCompleteOrKillItselfAgain) {
    float value = 0.0f;
    int completes = 0, kills = 0;
    TweenHandle h;
    h = FloatTo(value, 1.0f, 0.5f)
            .OnComplete([&] {
                // The tween is already ending here, so both calls below must do nothing. If they
                // ended it again, this callback would call itself without end.
                ++completes;
                h.Complete();
                h.Kill(true);
            })
            .OnKill([&] { ++kills; });
    Step(3, 0.25f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 1);
}

TEST_F(TweenTest, CallbackKillsATweenLaterInTheSameFrame) {
    float a = 0.0f, b = 0.0f;
    TweenHandle hb;
    // hb is still empty at this point and is filled on the next line. The tween on a must be
    // created first, so that its completion comes ahead of b's turn.
    FloatTo(a, 1.0f, 0.5f).OnComplete([&] { hb.Kill(); });
    hb = FloatTo(b, 1.0f, 1.0f);
    Step(1, 0.25f);
    EXPECT_EQ(b, 0.25f);
    Step(1, 0.25f);  // a completes first and kills b before b's turn
    EXPECT_EQ(b, 0.25f);
    Step(4, 0.25f);
    EXPECT_EQ(b, 0.25f);
}

TEST_F(TweenTest, TweensCreatedInCallbacksStartOnTheNextUpdate) {
    float a = 0.0f, chained = 0.0f;
    TweenHandle next;
    FloatTo(a, 1.0f, 0.5f).OnComplete([&] { next = FloatTo(chained, 1.0f, 0.5f); });
    Step(2, 0.25f);
    EXPECT_TRUE(next.IsActive());
    EXPECT_EQ(chained, 0.0f);  // not advanced in the frame it was made
    Step(1, 0.25f);
    // Half of its 0.5 s, counted from the update after the one that created it.
    EXPECT_EQ(chained, 0.5f);
    Step(1, 0.25f);
    EXPECT_EQ(chained, 1.0f);
}

TEST_F(TweenTest, OnKillMayStartANewTween) {
    float a = 0.0f, b = 0.0f;
    TweenHandle follow;
    // OnKill starts a tween while the old one is being removed, here from a direct Kill with no
    // update running.
    TweenHandle h = FloatTo(a, 1.0f, 1.0f).OnKill([&] { follow = FloatTo(b, 2.0f, 0.5f); });
    h.Kill();  // outside an update
    EXPECT_TRUE(follow.IsActive());
    Step(2, 0.25f);
    EXPECT_EQ(b, 2.0f);
}

TEST_F(TweenTest, ClearFromACallbackStopsEverything) {
    float a = 0.0f, b = 0.0f;
    int bKills = 0;
    FloatTo(a, 1.0f, 0.25f).OnComplete([] { TweenManager::Clear(); });
    TweenHandle hb = FloatTo(b, 1.0f, 1.0f).OnKill([&] { ++bKills; });
    Step(1, 0.25f);
    EXPECT_EQ(b, 0.0f);  // b came after a in the frame: never moved
    EXPECT_FALSE(hb.IsActive());
    EXPECT_EQ(bKills, 0);  // Clear is silent
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
    Step(2, 0.25f);
    EXPECT_EQ(b, 0.0f);
}

TEST_F(TweenTest, NestedUpdateFromACallbackIsRefused) {
    LogCapture log;
    float a = 0.0f, b = 0.0f;
    // Were it let through, the inner 10 s step would finish b at once; the 0.25 below shows that b
    // got the outer step alone.
    FloatTo(a, 1.0f, 1.0f).OnUpdate([] { TweenManager::Update(10.0f, 10.0f); });
    FloatTo(b, 1.0f, 1.0f);
    Step(1, 0.25f);
    EXPECT_EQ(b, 0.25f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "inside a tween callback"));
}

TEST_F(TweenTest, KillByTargetWhenTheObjectDies) {
    struct Prop {
        float alpha = 1.0f;
        glm::vec3 position{0.0f};
    };
    auto prop = std::make_unique<Prop>();
    Prop* raw = prop.get();
    bool touchedAfterDeath = false;
    bool dead = false;
    // Runs ahead of each write to the object and records a setter called after its death.
    auto guard = [&] { touchedAfterDeath |= dead; };
    Tween::To([raw] { return raw->alpha; }, [raw, guard](float v) { guard(); raw->alpha = v; }, 0.0f, 1.0f)
        .SetTarget(raw);
    // Loops forever, so nothing but the kill below can stop it.
    Tween::To([raw] { return raw->position; }, [raw, guard](glm::vec3 v) { guard(); raw->position = v; },
              glm::vec3(1.0f), 1.0f)
        .SetTarget(raw)
        .SetLoops(-1);
    float other = 0.0f;
    FloatTo(other, 1.0f, 1.0f);
    Step(1, 0.25f);
    EXPECT_TRUE(Tween::IsTweening(raw));

    // The kill must come before the object is freed, since the getters and setters hold a bare
    // pointer to it. The count of 2 leaves out the tween without a target.
    EXPECT_EQ(Tween::Kill(raw), 2);
    prop.reset();
    dead = true;
    Step(8, 0.25f);
    EXPECT_FALSE(touchedAfterDeath);
    EXPECT_FALSE(Tween::IsTweening(raw));
    EXPECT_EQ(other, 1.0f);
    // A null target matches nothing.
    EXPECT_EQ(Tween::Kill(nullptr), 0);
}

TEST_F(TweenTest, SetterMayKillItsOwnTargetMidUpdate) {
    int target = 0;
    float value = 0.0f;
    int setterCalls = 0;
    Tween::To([&] { return value; },
              [&](float v) {
                  value = v;
                  // The kill comes from inside the setter, in the middle of this tween's own
                  // update. The value just written stays, at 0.5, and the setter is not called
                  // again.
                  if (++setterCalls == 2) Tween::Kill(&target);
              },
              1.0f, 1.0f)
        .SetTarget(&target);
    Step(6, 0.25f);
    EXPECT_EQ(setterCalls, 2);
    EXPECT_EQ(value, 0.5f);
}

TEST_F(TweenTest, KillAllCompletesWhenAsked) {
    float a = 0.0f, b = 0.0f;
    std::vector<std::string> events;
    FloatTo(a, 1.0f, 1.0f).OnComplete([&] { events.push_back("a done"); });
    FloatTo(b, 1.0f, 1.0f).OnKill([&] { events.push_back("b killed"); });
    // Passing true takes each tween to its end value before it goes, even though no frame has run
    // yet. The result is the number of tweens ended.
    EXPECT_EQ(TweenManager::KillAll(true), 2);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"a done", "b killed"}));

    // A tween that respawns itself on kill: KillAll takes the ones alive
    // when it was called and returns.
    std::function<void()> respawn;
    float c = 0.0f;
    respawn = [&] { FloatTo(c, 1.0f, 1.0f).OnKill(respawn); };
    respawn();
    EXPECT_EQ(TweenManager::KillAll(), 1);
    // The one left is the replacement made during the call. Chasing replacements as well would
    // never finish. The Clear in TearDown does not run OnKill, so the chain stops there.
    EXPECT_EQ(TweenManager::ActiveCount(), 1);
}
