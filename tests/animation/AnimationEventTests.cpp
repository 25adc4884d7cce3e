// Animation events: once per pass at their time whatever the frame length,
// in order, across transitions, and what happens when a receiver disables
// or destroys the animator.
#include "AnimatorFixture.h"

using engine::Animator;

namespace {

// Builds one entry of a clip's event list. The text and function name are pasted in unescaped, so
// a quote in either would break the JSON.
std::string Event(float time, const std::string& text, const std::string& function = "OnEvent") {
    return R"({"time": )" + std::to_string(time) + R"(, "functionName": ")" + function + R"(", "stringParameter": ")" +
           text + "\"}";
}

// The extra part directly follows the clip's value, so it has to begin with a comma, as the speed
// setting in the reversed test does.
std::string OneState(const std::string& clip, const std::string& extra = "") {
    return R"({"layers": [{"states": [{"name": "S", "clip": )" + clip + extra + "}]}]}";
}

// Runs `seconds` of frames of `dt` (the last one shorter) and returns the texts heard.
void RunFor(engine::Runtime& runtime, double seconds, double dt) {
    double done = 0;
    // Ten steps of 0.1 add up to slightly less than 1 in doubles; the margin prevents a tiny extra
    // frame at the end. For 2.2 s in frames of 0.5 the loop runs four full frames and one of 0.2.
    while (done < seconds - 1e-9) {
        double step = std::min(dt, seconds - done);
        runtime.Tick(step);
        done += step;
    }
}

} // namespace

TEST_F(AnimatorTest, EventsOfAClipFireOncePerPassWhateverTheFrameLength) {
    // Listed out of order on purpose: they fire in time order.
    const std::string held = Clip(1, false, "[]",
                                  "[" + Event(0.5f, "c") + "," + Event(0, "a") + "," + Event(0.25f, "b") + "," +
                                      Event(0.999f, "d") + "," + Event(1, "e") + "]");
    const std::string looped = Clip(0.5f, true, "[]", "[" + Event(0.3f, "m") + "," + Event(0, "s") + "]");
    struct Case {
        const std::string* clip;
        double seconds;
        std::vector<std::string> expected;
    };
    // The held clip lasts 1 s but runs for 3, so its events must not repeat after the end. The
    // looped one stops 0.2 s into its fifth pass, before "m" at 0.3, which is why its list ends
    // with a lone "s".
    const std::vector<Case> cases = {
        {&held, 3.0, {"a", "b", "c", "d", "e"}},
        // Passes start at 0, 0.5, 1.0, 1.5 and 2.0 s; "m" is 0.3 s into each.
        {&looped, 2.2, {"s", "m", "s", "m", "s", "m", "s", "m", "s"}},
    };
    for (const Case& c : cases)
        for (double dt : {0.01, 0.1, 0.25, 0.3, 0.5, 0.7, 1.1, 5.0}) {
            // Each combination gets its own runtime and rig, so no time or heard text carries over
            // from the one before.
            engine::Runtime fresh;
            // The cap has to exceed the longest frame, 5 s here; otherwise the long frames would
            // be shortened and passes would go missing.
            engine::Time::SetMaximumDeltaTime(100);
            auto* object = engine::SceneObject::Create("Rig");
            auto* log = object->AddComponent<EventLog>();
            object->AddComponent<Animator>()->SetController(Controller(OneState(*c.clip)));
            RunFor(fresh, c.seconds, dt);
            EXPECT_EQ(log->Texts(), c.expected) << "frames of " << dt << " s, loop " << (c.clip == &looped);
        }
}

TEST_F(AnimatorTest, ReceiversSeeTheStateAtTheEventsOwnTime) {
    Play(Controller(OneState(Clip(1, true, "[]", "[" + Event(0.2f, "early") + "," + Event(0.9f, "late") + "]"))));
    Frames(1, 2.5); // one frame across two and a half passes
    ASSERT_EQ(events->Texts(), (std::vector<std::string>{"early", "late", "early", "late", "early"}));
    // The whole part counts finished passes, so 1.2 is "early" in the second pass. The third pass
    // stops at 0.5, short of "late" at 0.9, which leaves five events. Each receiver must see its
    // event's time, not the 2.5 at which the frame ends.
    const float expected[] = {0.2f, 0.9f, 1.2f, 1.9f, 2.2f};
    for (size_t i = 0; i < events->entries.size(); ++i) {
        EXPECT_EQ(events->entries[i].state, "S");
        EXPECT_NEAR(events->entries[i].normalizedTime, expected[i], 1e-5) << i;
    }
    EXPECT_NEAR(Normalized(), 2.5, 1e-5);
}

TEST_F(AnimatorTest, EventsAtTheEndFireBeforeTheExitAndTheNextStateStartsWithItsOwn) {
    Play(Controller(R"({"layers": [{"states": [
        {"name": "A", "clip": )" + Clip(1, false, "[]", "[" + Event(1, "endA") + "]") +
                    R"(, "transitions": [{"to": "B", "hasExitTime": true, "exitTime": 1}]},
        {"name": "B", "clip": )" + Clip(1, false, "[]", "[" + Event(0, "startB") + "," + Event(0.1f, "b") + "]") +
                    R"(}]}]})"));
    // A uses 1.0 s of this frame and B gets the remaining 0.05, enough for its event at 0 but not
    // for the one at 0.1. The next frame takes B to 0.15 and past it.
    Frames(1, 1.05);
    EXPECT_EQ(events->Texts(), (std::vector<std::string>{"endA", "startB"}));
    Frames(1, 0.1);
    EXPECT_EQ(events->Texts(), (std::vector<std::string>{"endA", "startB", "b"}));
}

TEST_F(AnimatorTest, EventsOfBothStatesFireDuringACrossFade) {
    Play(Controller(R"({"parameters": [{"name": "Go", "type": "Trigger"}], "layers": [{"states": [
        {"name": "A", "clip": )" + Clip(1, false, "[]", "[" + Event(0.3f, "a") + "]") +
                    R"(, "transitions": [{"to": "B", "duration": 0.5, "conditions": [{"parameter": "Go", "mode": "If"}]}]},
        {"name": "B", "clip": )" + Clip(1, false, "[]", "[" + Event(0.2f, "b") + "]") + R"(}]}]})"));
    Frames(1, 0.1);
    animator->SetTrigger("Go");
    // The fade lasts longer than this frame, so both clips are still playing, and the events at
    // 0.3 in A and 0.2 in B both fall inside the stretch covered.
    Frames(1, 0.25); // A to 0.35, B to 0.25
    EXPECT_EQ(events->Texts(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(AnimatorTest, ReversedPlaybackFiresEventsBackwards) {
    Play(Controller(OneState(Clip(1, true, "[]", "[" + Event(0.25f, "q") + "," + Event(0.75f, "t") + "]"),
                             R"(, "speed": -1)")));
    // Going backwards round the loop, the frames end at 0.75, 0.5, 0.25 and 0, so "t" comes before
    // "q". Both events lie exactly on a frame's edge, where a wrong boundary check would fire them
    // twice or skip them.
    Frames(4, 0.25);
    EXPECT_EQ(events->Texts(), (std::vector<std::string>{"t", "q"}));
    Frames(4, 0.25);
    EXPECT_EQ(events->Texts(), (std::vector<std::string>{"t", "q", "t", "q"}));
}

TEST_F(AnimatorTest, ReceiverDisablingTheAnimatorStopsTheUpdateWithoutWritingThePose) {
    // The attack's finish event disables the animator and the ragdoll then
    // restores its pose: nothing of that frame may be written after it.
    Play(Controller(OneState(Clip(1, false, DialRamp(0, 1, 1), "[" + Event(0.2f, "finish") + "," + Event(0.4f, "late") + "]"))));
    events->onEvent = [&](const engine::AnimationEvent& e) {
        if (e.stringParameter == "finish") e.animator->SetEnabled(false);
    };
    Frames(1, 0.1);
    EXPECT_NEAR(dial->value, 0.1f, 1e-5);
    int writes = dial->writes;
    // This frame would run from 0.1 to 0.5 and cross both events. The first one disables the
    // animator, so "late" stays unheard, and the dial keeps 0.1 with no further write instead of
    // moving to 0.5.
    Frames(1, 0.4);
    EXPECT_EQ(events->Texts(), (std::vector<std::string>{"finish"}));
    EXPECT_EQ(dial->writes, writes);
    EXPECT_NEAR(dial->value, 0.1f, 1e-5);

    events->onEvent = nullptr;
    animator->SetEnabled(true);
    // With the handler cleared, nothing disables the animator again. Half a second from the start
    // crosses 0.2 and 0.4; had it resumed where it stopped, "finish" would not be heard a second
    // time.
    Frames(1, 0.5);
    EXPECT_EQ(events->Texts(), (std::vector<std::string>{"finish", "finish", "late"})) << "enabled again: from the start";
}

TEST_F(AnimatorTest, ReceiverDestroyingTheObjectMidFrameIsSafe) {
    Play(Controller(OneState(Clip(1, false, DialRamp(0, 1, 1), "[" + Event(0.2f, "boom") + "," + Event(0.4f, "late") + "]"))));
    std::vector<std::string> heard; // the log component goes with the object
    events->onEvent = [&](const engine::AnimationEvent& e) {
        heard.push_back(e.stringParameter);
        // Removes the rig while its own animator is still in the middle of delivering events;
        // "late" at 0.4 lies in the same frame and must not follow.
        engine::DestroyImmediate(rig);
    };
    Frames(1, 0.5);
    EXPECT_EQ(heard, (std::vector<std::string>{"boom"}));
    // More frames show that nothing still tries to update the destroyed animator, and the count
    // shows that it left the active ones.
    Frames(2, 0.5);
    EXPECT_EQ(Animator::ActiveCount(), 0);
}

TEST_F(AnimatorTest, EventWithoutAReceiverIsReportedOnce) {
    auto* bare = engine::SceneObject::Create("Bare")->AddComponent<Animator>();
    bare->SetController(Controller(OneState(Clip(0.5f, true, "[]", "[" + Event(0.1f, "x", "Footstep") + "]"))));
    engine::LogCapture log;
    Frames(1, 2.0);
    // In 2 s the 0.5 s loop passes the event four times, at 0.1, 0.6, 1.1 and 1.6, yet the missing
    // receiver is warned about once.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'Footstep'"));
}

TEST_F(AnimatorTest, ReceiverCanSetParametersThatTheNextUpdateActsOn) {
    Play(Controller(R"({"parameters": [{"name": "Done", "type": "Trigger"}], "layers": [{"states": [
        {"name": "A", "clip": )" + Clip(1, true, "[]", "[" + Event(0.5f, "done") + "]") +
                    R"(, "transitions": [{"to": "B", "conditions": [{"parameter": "Done", "mode": "If"}]}]},
        {"name": "B"}]}]})"));
    events->onEvent = [&](const engine::AnimationEvent& e) { e.animator->SetTrigger("Done"); };
    Frames(1, 0.6);
    // The trigger is set at 0.5, with 0.1 s of the frame still to go, but the transition waits for
    // the next update.
    EXPECT_EQ(State(), "A");
    Frames(1, 0.1);
    EXPECT_EQ(State(), "B");
}

namespace {
/// Swaps the animator's controller from inside its own exit callback.
class SwappingBehaviour : public engine::StateMachineBehaviour {
    ENGINE_TYPE(SwappingBehaviour, engine::StateMachineBehaviour)
public:
    // The behaviour is created from its type name in the controller's JSON, so the test cannot
    // hand it anything directly; this static passes the replacement controller in.
    static std::shared_ptr<engine::RuntimeAnimatorController>& Next() {
        static std::shared_ptr<engine::RuntimeAnimatorController> next;
        return next;
    }
    std::string tag = "old";
    void OnStateExit(Animator& animator, const engine::AnimatorStateInfo&, int) override {
        animator.SetController(Next());
        tag = "still here"; // the old behaviours stay alive until the update is over
    }
};
} // namespace
ENGINE_REGISTER(SwappingBehaviour)

TEST_F(AnimatorTest, ControllerSwappedFromItsOwnCallbacksStartsOverNextUpdate) {
    // The ramp from 5 to 6 cannot be mistaken for A's ramp from 0 to 1 when the dial is read.
    SwappingBehaviour::Next() = Controller(R"({"layers": [{"states": [{"name": "Fresh", "clip": )" +
                                           Clip(1, false, DialRamp(5, 6, 1)) + R"(}]}]})");
    Play(Controller(R"({"parameters": [{"name": "Go", "type": "Trigger"}], "layers": [{"states": [
        {"name": "A", "clip": )" + Clip(1, false, DialRamp(0, 1, 1), "[" + Event(0.5f, "a") + "]") +
                    R"(, "behaviours": [{"type": "SwappingBehaviour"}],
         "transitions": [{"to": "B", "conditions": [{"parameter": "Go", "mode": "If"}]}]},
        {"name": "B", "clip": )" + Clip(1, false, "[]", "[" + Event(0, "b") + "]") + R"(}]}]})"));
    Frames(1, 0.25);
    float before = dial->value;
    animator->SetTrigger("Go");
    // The trigger makes A exit, and its exit callback swaps the controller in the middle of this
    // update. B's event at 0 is not heard and no pose is written, so the dial keeps its value from
    // the frame before.
    Frames(1, 0.25);
    EXPECT_EQ(events->Texts(), std::vector<std::string>{}) << "B never started: the swap ended the update";
    EXPECT_FLOAT_EQ(dial->value, before);
    Frames(1, 0.25);
    EXPECT_EQ(State(), "Fresh");
    // Fresh starts at 0 in this frame and runs 0.25 s, giving 5.25; if the swap frame had already
    // advanced it, the dial would read 5.5.
    EXPECT_NEAR(dial->value, 5.25f, 1e-5);
    // The static would otherwise keep the controller alive after this test.
    SwappingBehaviour::Next().reset();
}
