// Transitions: triggers, conditions, exit times, any-state, speed, Play,
// state callbacks, enabling and the clock an animator follows.
#include "AnimatorFixture.h"

using engine::Animator;
using engine::AnimatorUpdateMode;

namespace {

// Two empty states and one transition A -> B with the given condition.
std::string OneCondition(const std::string& type, const std::string& mode, float threshold) {
    // No defaultState is given, so the machine starts in the first state listed, A. The threshold
    // is written as a decimal even for an Int parameter, so 3 arrives as 3.000000.
    return R"({"parameters": [{"name": "p", "type": ")" + type + R"("}],
        "layers": [{"states": [
            {"name": "A", "transitions": [{"to": "B", "conditions": [{"parameter": "p", "mode": ")" + mode +
           R"(", "threshold": )" + std::to_string(threshold) + R"(}]}]},
            {"name": "B"}]}]})";
}

} // namespace

// The two states lead to each other on the same trigger, so a trigger that outlived its transition
// would show up as a bounce back to A.
TEST_F(AnimatorTest, TriggerTakesItsTransitionOnceAndIsUsedUp) {
    Play(Controller(R"({"parameters": [{"name": "Go", "type": "Trigger"}],
        "layers": [{"states": [
            {"name": "A", "transitions": [{"to": "B", "conditions": [{"parameter": "Go", "mode": "If"}]}]},
            {"name": "B", "transitions": [{"to": "A", "conditions": [{"parameter": "Go", "mode": "If"}]}]}]}]})"));
    // One frame without the trigger shows that the condition, and not just the passing of time,
    // holds the transition back.
    Frames(1, 0.1);
    EXPECT_EQ(State(), "A");
    animator->SetTrigger("Go");
    EXPECT_TRUE(animator->GetBool("Go"));
    Frames(1, 0.1);
    EXPECT_EQ(State(), "B");
    EXPECT_FALSE(animator->GetBool("Go")) << "the transition that fired must clear its trigger";
    // The number of frames is odd on purpose: a trigger that went on firing once per frame would
    // go A, B, A and end in A, while two frames would end in B and hide the fault.
    Frames(3, 0.1);
    EXPECT_EQ(State(), "B") << "a used trigger must not fire B -> A as well";

    // Set by hash and reset by name, so this also checks that both ways reach the same parameter.
    animator->SetTrigger(Animator::StringToHash("Go"));
    animator->ResetTrigger("Go");
    Frames(1, 0.1);
    EXPECT_EQ(State(), "B") << "a reset trigger fires nothing";
}

TEST_F(AnimatorTest, TriggerWaitsForAStateThatUsesIt) {
    Play(Controller(R"({"parameters": [{"name": "Hide", "type": "Trigger"}, {"name": "Show", "type": "Trigger"}],
        "layers": [{"states": [
            {"name": "Hidden", "transitions": [{"to": "Shown", "conditions": [{"parameter": "Show", "mode": "If"}]}]},
            {"name": "Shown", "transitions": [{"to": "Hiding", "conditions": [{"parameter": "Hide", "mode": "If"}]}]},
            {"name": "Hiding"}]}]})"));
    // Hide is set while the machine is in Hidden, two transitions away from using it. It has to
    // survive these frames for the chain below to work.
    animator->SetTrigger("Hide");
    Frames(2, 0.1);
    EXPECT_EQ(State(), "Hidden");
    EXPECT_TRUE(animator->GetBool("Hide")) << "no transition of Hidden tests Hide, so it stays set";
    // Show moves the machine to Shown, where the waiting Hide already holds, so a second
    // transition follows at once. Neither gives a duration, so no fade stands between them, and
    // each clears only the trigger it tested.
    animator->SetTrigger("Show");
    Frames(1, 0.1);
    EXPECT_EQ(State(), "Hiding") << "Hidden -> Shown -> Hiding within one update";
    EXPECT_FALSE(animator->GetBool("Hide"));
    EXPECT_FALSE(animator->GetBool("Show"));
}

TEST_F(AnimatorTest, ConditionModesCompareAsDocumented) {
    struct Case {
        std::string type, mode;
        float threshold;
        // Kept as a float for all three types and converted by the setter that matches the type;
        // the Int rows hold whole numbers, so the cast loses nothing.
        float value; // bool: nonzero
        bool fires;
    };
    // Rows come in pairs on both sides of a mode. Those where value and threshold are equal (0.5
    // against 0.5, 2 against 2) pin Greater and Less as strict comparisons.
    const std::vector<Case> cases = {
        {"Bool", "If", 0, 1, true},          {"Bool", "If", 0, 0, false},         {"Bool", "IfNot", 0, 0, true},
        {"Bool", "IfNot", 0, 1, false},      {"Float", "Greater", 0.5f, 0.6f, true}, {"Float", "Greater", 0.5f, 0.5f, false},
        {"Float", "Less", 0.5f, 0.4f, true}, {"Float", "Less", 0.5f, 0.5f, false},   {"Int", "Equals", 3, 3, true},
        {"Int", "Equals", 3, 4, false},      {"Int", "NotEqual", 3, 4, true},     {"Int", "NotEqual", 3, 3, false},
        {"Int", "Greater", 2, 3, true},      {"Int", "Greater", 2, 2, false},     {"Int", "Less", 2, 1, true},
        {"Int", "Less", 2, 2, false},
    };
    for (const Case& c : cases) {
        // A new object and controller for each row, so no parameter or state carries over from the
        // row before.
        auto* object = engine::SceneObject::Create(c.type + c.mode);
        auto* a = object->AddComponent<Animator>();
        a->SetController(Controller(OneCondition(c.type, c.mode, c.threshold)));
        // The value is in place before the first update, so the single frame below is enough to
        // decide between A and B.
        if (c.type == "Bool") a->SetBool("p", c.value != 0);
        if (c.type == "Float") a->SetFloat("p", c.value);
        if (c.type == "Int") a->SetInteger("p", static_cast<int>(c.value));
        Frames(1, 0.1);
        EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).name, c.fires ? "B" : "A")
            << c.type << " " << c.mode << " " << c.threshold << " with " << c.value;
    }
}

// The clips differ in length, 1 s and 2 s, so a normalized time worked out with the wrong state's
// length would be caught.
TEST_F(AnimatorTest, ExitTimeFiresWhereTheStateReachesItAndTheRestOfTheFramePlaysOn) {
    Play(Controller(R"({"layers": [{"states": [
        {"name": "A", "clip": )" + Clip(1, false) + R"(, "transitions": [{"to": "B", "hasExitTime": true, "exitTime": 0.5}]},
        {"name": "B", "clip": )" + Clip(2, false) + R"(}]}]})"));
    Frames(1, 0.3);
    EXPECT_EQ(State(), "A");
    EXPECT_NEAR(Normalized(), 0.3, 1e-5);
    Frames(1, 0.3); // reaches 0.5 after 0.2 s; the other 0.1 s plays in B (2 s long)
    EXPECT_EQ(State(), "B");
    // 0.1 s of a 2 s clip is 0.05. Dropping the rest of the frame would give 0, and playing the
    // whole 0.3 s in B would give 0.15.
    EXPECT_NEAR(Normalized(), 0.05, 1e-5);
}

TEST_F(AnimatorTest, LoopingStateChecksItsExitTimeOnEveryPass) {
    Play(Controller(R"({"parameters": [{"name": "ready", "type": "Bool"}],
        "layers": [{"states": [
        {"name": "A", "clip": )" + Clip(1, true) + R"(, "transitions": [{"to": "B", "hasExitTime": true, "exitTime": 0.75,
            "conditions": [{"parameter": "ready", "mode": "If"}]}]},
        {"name": "B"}]}]})"));
    // Five steps of 0.25 s in a 1 s clip reach 1.25. The exit point at 0.75 is met on the way, but
    // the condition fails there, so that chance is lost until the next pass.
    Frames(5, 0.25);
    EXPECT_EQ(State(), "A");
    EXPECT_NEAR(Normalized(), 1.25, 1e-5) << "passed 0.75 once while not ready";
    animator->SetBool("ready", true);
    // Goes from 1.25 to 1.5. The next exit point is 1.75, so the bool alone does not let the state
    // go.
    Frames(1, 0.25);
    EXPECT_EQ(State(), "A") << "ready, but this pass has not reached 0.75 yet";
    // Goes from 1.5 to exactly 1.75. Quarters add up without rounding error in binary, so the exit
    // point is met in this frame and not the one after.
    Frames(1, 0.25);
    EXPECT_EQ(State(), "B");
    // The frame ended on the exit point itself, so no time was left over to play in B.
    EXPECT_NEAR(Normalized(), 0, 1e-5);
}

// The counterpart of the looping case: a clip that does not loop has no later pass to wait for, so
// once its exit time is behind it only the condition still counts.
TEST_F(AnimatorTest, NonLoopingStatePastItsExitTimeLeavesAsSoonAsTheConditionHolds) {
    Play(Controller(R"({"parameters": [{"name": "ready", "type": "Bool"}],
        "layers": [{"states": [
        {"name": "A", "clip": )" + Clip(1, false) + R"(, "transitions": [{"to": "B", "hasExitTime": true, "exitTime": 0.5,
            "conditions": [{"parameter": "ready", "mode": "If"}]}]},
        {"name": "B"}]}]})"));
    Frames(4, 0.5);
    EXPECT_EQ(State(), "A");
    EXPECT_NEAR(Normalized(), 2.0, 1e-5) << "normalized time goes on past the end of a held clip";
    animator->SetBool("ready", true);
    // Moves from 2.0 to at most 2.1 and so crosses no point at a half. A check made like the one
    // for loops would keep the state in A.
    Frames(1, 0.1);
    EXPECT_EQ(State(), "B");
}

TEST_F(AnimatorTest, AnyStateTransitionsLeaveEveryStateAndHonourCanTransitionToSelf) {
    Play(Controller(R"({"parameters": [{"name": "Hit", "type": "Trigger"}, {"name": "Kick", "type": "Trigger"},
                                       {"name": "Dead", "type": "Bool"}],
        "layers": [{"defaultState": "Idle", "states": [{"name": "Idle"}, {"name": "React"}, {"name": "Kicked"}, {"name": "Death"}],
        "anyStateTransitions": [
            {"to": "Death", "conditions": [{"parameter": "Dead", "mode": "If"}], "canTransitionToSelf": false},
            {"to": "React", "conditions": [{"parameter": "Hit", "mode": "If"}], "canTransitionToSelf": false},
            {"to": "Kicked", "conditions": [{"parameter": "Kick", "mode": "If"}]}]}]})"));
    // Settles the machine in Idle before any trigger is set, so the first Hit is seen to leave an
    // ordinary running state.
    Frames(1, 0.1);
    animator->SetTrigger("Hit");
    Frames(1, 0.1);
    EXPECT_EQ(State(), "React");
    // The transition is taken before the frame's time is played, so React gets the full 0.1 s. A
    // state without a clip counts as 1 s long, which makes that 0.1.
    EXPECT_NEAR(Normalized(), 0.1, 1e-5);
    animator->SetTrigger("Hit");
    Frames(1, 0.1);
    EXPECT_EQ(State(), "React");
    EXPECT_NEAR(Normalized(), 0.2, 1e-5) << "not restarted: canTransitionToSelf is false";
    EXPECT_TRUE(animator->GetBool("Hit")) << "a transition not taken leaves its trigger set";
    // The refused Hit is still set. Left so, it would fire React again as soon as the machine
    // stood in Kicked, and spoil the steps below.
    animator->ResetTrigger("Hit");

    animator->SetTrigger("Kick");
    // The second of these frames brings Kicked to 0.2. After the next kick a restart reads 0.1,
    // while playing on would read 0.3.
    Frames(2, 0.1);
    animator->SetTrigger("Kick");
    Frames(1, 0.1);
    EXPECT_EQ(State(), "Kicked");
    EXPECT_NEAR(Normalized(), 0.1, 1e-5) << "restarted: canTransitionToSelf defaults to true";

    animator->SetBool("Dead", true);
    // Three frames tell the two outcomes apart: 0.3 when Death plays on, 0.1 when it starts again
    // each frame.
    Frames(3, 0.1);
    EXPECT_EQ(State(), "Death");
    EXPECT_NEAR(Normalized(), 0.3, 1e-5) << "a bool that stays true must not restart Death every frame";
}

// The fade from A to B lasts 1 s and is only a quarter done when Hit arrives, so both states are
// active at that moment and both have to be left.
TEST_F(AnimatorTest, AnyStateTransitionInterruptsACrossFade) {
    Play(Controller(R"({"parameters": [{"name": "Go", "type": "Trigger"}, {"name": "Hit", "type": "Trigger"}],
        "layers": [{"states": [
            {"name": "A", "behaviours": [{"type": "RecordingBehaviour"}],
             "transitions": [{"to": "B", "duration": 1, "conditions": [{"parameter": "Go", "mode": "If"}]}]},
            {"name": "B", "behaviours": [{"type": "RecordingBehaviour"}]},
            {"name": "React", "behaviours": [{"type": "RecordingBehaviour"}]}],
        "anyStateTransitions": [{"to": "React", "conditions": [{"parameter": "Hit", "mode": "If"}]}]}]})"));
    animator->SetTrigger("Go");
    Frames(1, 0.25);
    // An assertion, since without a running fade the rest would only test an ordinary any-state
    // transition.
    ASSERT_TRUE(animator->IsInTransition(0));
    // While a fade runs, the state being left is still the current one and its target is reported
    // as the next.
    EXPECT_EQ(State(), "A");
    EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).name, "B");
    animator->SetTrigger("Hit");
    Frames(1, 0.25);
    EXPECT_EQ(State(), "React");
    EXPECT_FALSE(animator->IsInTransition(0));
    // A had been entered and not yet left, because a state exits only when its fade ends. The
    // interruption therefore exits A and then B before it enters React.
    EXPECT_EQ(RecordingBehaviour::Calls(),
              (std::vector<std::string>{"enter:A", "enter:B", "exit:A", "exit:B", "enter:React"}));
}

TEST_F(AnimatorTest, SpeedParameterMultipliesTheStateSpeed) {
    Play(Controller(R"({"parameters": [{"name": "SpeedAnimation", "type": "Float", "defaultFloat": 1}],
        "layers": [{"states": [{"name": "Attack", "clip": )" + Clip(1, true) +
                    R"(, "speed": 2, "speedParameter": "SpeedAnimation"}]}]})"));
    Frames(1, 0.25);
    EXPECT_NEAR(Normalized(), 0.5, 1e-5) << "speed 2 x default 1";
    animator->SetFloat("SpeedAnimation", 0.25f);
    Frames(2, 0.25);
    // Progress is added up frame by frame, so a new factor affects only the time after it: 0.5 + 2
    // x 0.25 x 0.5 s = 0.75.
    EXPECT_NEAR(Normalized(), 0.75, 1e-5) << "2 x 0.25 for 0.5 s";
    auto info = animator->GetCurrentAnimatorStateInfo(0);
    // The state's own speed and the parameter's factor are reported apart, not as their product
    // 0.5.
    EXPECT_FLOAT_EQ(info.speed, 2);
    EXPECT_FLOAT_EQ(info.speedMultiplier, 0.25f);
    animator->speed = 2;
    Frames(1, 0.25);
    // 0.75 + 2 x 0.25 x 2 x 0.25 s = 1.0. The clip loops, yet the time reads 1 and not 0, because
    // normalized time counts finished passes.
    EXPECT_NEAR(Normalized(), 1.0, 1e-5) << "the animator's own speed multiplies too";
}

TEST_F(AnimatorTest, UnscaledAnimatorIgnoresSlowMotion) {
    std::string json = R"({"layers": [{"states": [{"name": "Fade", "clip": )" + Clip(2, false) + R"(}]}]})";
    Play(Controller(json));
    auto* ui = engine::SceneObject::Create("Ui")->AddComponent<Animator>();
    // The one difference between the two animators: both get the same JSON and run through the
    // same frames.
    ui->updateMode = AnimatorUpdateMode::UnscaledTime;
    ui->SetController(Controller(json));
    engine::Time::SetTimeScale(0.05f);
    Frames(60, 1.0 / 60);
    EXPECT_NEAR(ui->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5, 1e-4) << "one real second of a 2 s clip";
    // 1 s x 0.05 = 0.05 s of scaled time, which is 0.025 of a 2 s clip.
    EXPECT_NEAR(Normalized(), 0.025, 1e-4) << "one real second at time scale 0.05";
}

TEST_F(AnimatorTest, ReEnablingRestartsTheDefaultStateAndKeepsParameters) {
    Play(Controller(R"({"parameters": [{"name": "Go", "type": "Trigger"}, {"name": "SpeedAnimation", "type": "Float", "defaultFloat": 1}],
        "layers": [{"defaultState": "Attack", "states": [
            {"name": "Idle", "behaviours": [{"type": "RecordingBehaviour"}]},
            {"name": "Attack", "clip": )" + Clip(1, false) + R"(, "speedParameter": "SpeedAnimation",
             "behaviours": [{"type": "RecordingBehaviour"}],
             "transitions": [{"to": "Idle", "conditions": [{"parameter": "Go", "mode": "If"}]}]}]}]})"));
    // Plays half of Attack before leaving it, so a return that resumed the old position would not
    // pass for a fresh start.
    Frames(2, 0.25);
    animator->SetTrigger("Go");
    Frames(1, 0.25);
    ASSERT_EQ(State(), "Idle");

    animator->SetEnabled(false);
    animator->SetFloat("SpeedAnimation", 2); // what an attack does before it enables the animator
    Frames(3, 0.25);
    EXPECT_EQ(State(), "Idle") << "a disabled animator stands still";
    animator->SetEnabled(true);
    Frames(1, 0.25);
    EXPECT_EQ(State(), "Attack");
    // Attack is 1 s long, so one frame of 0.25 s at speed 2 gives 0.5. Had the parameter gone back
    // to its default of 1, this would read 0.25.
    EXPECT_NEAR(Normalized(), 0.5, 1e-5) << "from the start, at the speed set while disabled";
    // There is no exit:Idle: the restart drops the state that was active without calling its exit.
    EXPECT_EQ(RecordingBehaviour::Calls(), (std::vector<std::string>{"enter:Attack", "exit:Attack", "enter:Idle", "enter:Attack"}));
}

TEST_F(AnimatorTest, PlayTakesEffectAtTheNextUpdate) {
    Play(Controller(R"({"layers": [{"states": [{"name": "A"}, {"name": "B", "clip": )" + Clip(2, false) + R"(}]}]})"));
    Frames(1, 0.1);
    // The last argument is a normalized start time, a quarter of the clip and not 0.25 s.
    animator->Play("B", -1, 0.25f);
    EXPECT_EQ(State(), "A");
    Frames(1, 0.5);
    EXPECT_EQ(State(), "B");
    EXPECT_NEAR(Normalized(), 0.5, 1e-5) << "started at 0.25 of 2 s, then 0.5 s more";
    // The layer has no name in the data, so the full path of its states begins with the default
    // "Base Layer".
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.B"));

    animator->CrossFade("A", 1.0f);
    Frames(1, 0.25);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).name, "A");
    // Together with the frame above, this makes 1 s, the length passed to CrossFade. Had 1.0 meant
    // one length of B's 2 s clip, the fade would still be running.
    Frames(3, 0.25);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_EQ(State(), "A");

    engine::LogCapture log;
    // Asked for twice to check that a repeated request for the same unknown state is reported
    // once.
    animator->Play("Missing");
    animator->Play("Missing");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no state \"Missing\""));
}

TEST_F(AnimatorTest, StateCallbacksCarryTheStateAndFollowTheCrossFade) {
    Play(Controller(R"({"parameters": [{"name": "Go", "type": "Trigger"}],
        "layers": [{"states": [
            {"name": "A", "clip": )" + Clip(1, false) + R"(, "behaviours": [{"type": "RecordingBehaviour", "fields": {"label": "a"}}],
             "transitions": [{"to": "B", "hasExitTime": true, "exitTime": 0.5}]},
            {"name": "B", "clip": )" + Clip(1, false) + R"(, "behaviours": [{"type": "RecordingBehaviour", "fields": {"label": "b"}}],
             "transitions": [{"to": "C", "duration": 0.5, "conditions": [{"parameter": "Go", "mode": "If"}]}]},
            {"name": "C", "behaviours": [{"type": "RecordingBehaviour", "fields": {"label": "c"}}]}]}]})"));
    // The behaviours come in the order in which their states are listed, a, b, c; the indexes used
    // below rely on it.
    auto behaviours = animator->GetBehaviours<RecordingBehaviour>();
    ASSERT_EQ(behaviours.size(), 3u);
    RecordingBehaviour* a = behaviours[0];
    Frames(1, 0.25);
    EXPECT_EQ(RecordingBehaviour::Calls(), (std::vector<std::string>{"enter:A/a"}));
    EXPECT_EQ(a->updates, 1);
    // Goes from 0.25 to 0.75 and so passes A's exit time halfway. A is left there and B plays the
    // other 0.25 s.
    Frames(1, 0.5);
    EXPECT_EQ(RecordingBehaviour::Calls(), (std::vector<std::string>{"enter:A/a", "exit:A/a", "enter:B/b"}));
    EXPECT_EQ(a->lastInfo.name, "A");
    // The exit callback sees the time at which A was left. The end of the frame would give 0.75.
    EXPECT_NEAR(a->lastInfo.normalizedTime, 0.5, 1e-5) << "A exits at its exit time";

    RecordingBehaviour::Calls().clear();
    animator->SetTrigger("Go");
    // Half of the 0.5 s fade: C has been entered, while B is still active and has not been told to
    // exit.
    Frames(1, 0.25);
    EXPECT_EQ(RecordingBehaviour::Calls(), (std::vector<std::string>{"enter:C/c"})) << "entered when the fade starts";
    Frames(1, 0.25);
    EXPECT_EQ(RecordingBehaviour::Calls(), (std::vector<std::string>{"enter:C/c", "exit:B/b"})) << "left when it ends";
    EXPECT_EQ(behaviours[1]->lastInfo.name, "B");

    // Each animator owns its behaviours.
    auto* other = engine::SceneObject::Create("Other")->AddComponent<Animator>();
    // Both animators use one controller, so a behaviour stored in the controller would be shared,
    // and its counters and last info would mix.
    other->SetController(animator->GetController());
    EXPECT_NE(other->GetBehaviour<RecordingBehaviour>(), a);
}
