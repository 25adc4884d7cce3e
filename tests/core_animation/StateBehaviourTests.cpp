// State behaviours: the exit listener, enter and exit events, the random
// variant, and the screens' show and hide through the shared controller.
#include "AnimatorUtilsFixture.h"

#include "core/animation/AnimatorConstants.h"
#include "core/animation/AnimatorHelper.h"
#include "core/animation/RandomIdStateMachine.h"
#include "core/animation/StateAnimatorListener.h"
#include "core/animation/StateMachineCustomBehaviour.h"
#include "core/animation/parameters/Trigger.h"

#include <set>

using engine::LogLevel;
using engine::SceneObject;

// Exit time 1 means the full clip, so the state is left at 0.5 s, or 30 frames. After 29 frames
// nothing has been sent; after 31 the key has gone out.
TEST_F(AnimatorUtilsTest, ExitListenerSendsItsKeyOnceWhenTheStateIsLeft) {
    KeyListener listener;
    EventsManager::Instance()->Subscribe("IntroFinished", &listener);
    Animate(SceneObject::Create("Intro"), Controller(R"({"layers": [{"states": [
        {"name": "Intro", "clip": {"type": "AnimationClip", "fields": {"length": 0.5}},
         "behaviours": [{"type": "StateAnimatorListener", "fields": {"exitKey": "IntroFinished"}}],
         "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1}]},
        {"name": "Idle"}]}]})"));
    Frames(29); // 0.483 s
    EXPECT_TRUE(listener.heard.empty());
    Frames(2);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"IntroFinished"}));
    // A further second in Idle, which has no transition out, shows that the key is not repeated.
    Frames(60);
    EXPECT_EQ(listener.heard.size(), 1u);
    EventsManager::Instance()->UnsubscribeAll(&listener);
}

// One trigger moves the panel from Open to Closed and back. Only Open carries the behaviour, so
// entering or leaving Closed reports nothing.
TEST_F(AnimatorUtilsTest, CustomBehaviourReportsEnterWithTheStateAndExit) {
    auto* a = Animate(SceneObject::Create("Panel"), Controller(R"({"parameters": [{"name": "Go", "type": "Trigger"}],
        "layers": [{"name": "UI", "states": [
        {"name": "Open", "behaviours": [{"type": "StateMachineCustomBehaviour"}],
         "transitions": [{"to": "Closed", "conditions": [{"parameter": "Go", "mode": "If"}]}]},
        {"name": "Closed", "transitions": [{"to": "Open", "conditions": [{"parameter": "Go", "mode": "If"}]}]}]}]})"));
    auto* behaviour = a->GetBehaviour<StateMachineCustomBehaviour>();
    ASSERT_TRUE(behaviour);
    std::vector<std::string> calls;
    // Subscribed before the first frame, because the default state is entered during that frame
    // and its enter event is the first one expected.
    behaviour->OnStateEnterEvent().Add([&](const engine::AnimatorStateInfo& info) {
        calls.push_back("enter " + info.layerName + "." + info.name);
    });
    // The token is kept because it is what removes this one listener later.
    EventToken exit = behaviour->OnStateExitEvent().Add([&] { calls.push_back("exit"); });
    Frames(1);
    a->SetTrigger("Go");
    Frames(1);
    a->SetTrigger("Go");
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"enter UI.Open", "exit", "enter UI.Open"}));
    behaviour->OnStateExitEvent().Remove(exit);
    // This third trigger leaves Open again. With the exit listener removed, the list stays at
    // three calls instead of growing to four.
    a->SetTrigger("Go");
    Frames(1);
    EXPECT_EQ(calls.size(), 3u);
}

// Each pass reads the parameter after a frame and then sets the trigger that re-enters Dance on
// the next frame, giving a fresh pick per pass. With three variants, the chance that 60 picks miss
// one of them is below one in a billion, so comparing the whole set is dependable.
TEST_F(AnimatorUtilsTest, RandomVariantIsPickedOnEveryEntryWithinTheCount) {
    struct Case {
        int count;
        std::set<int> expected; // every value seen over the entries
        bool warns;
    };
    // The default of 7 lies outside every range tried here. Finding it means the parameter was
    // left alone, and its absence for counts 1 and 3 shows that the very first entry already
    // picked a value.
    const std::vector<Case> cases = {
        {1, {0}, false},
        {3, {0, 1, 2}, false},
        {0, {7}, false},   // nothing to pick from: the parameter keeps its value
        {-2, {7}, true},
    };
    for (const Case& c : cases) {
        auto* a = Animate(SceneObject::Create("Dancer"), Controller(R"({"parameters": [
            {"name": "DanceId", "type": "Int", "defaultInt": 7}, {"name": "Again", "type": "Trigger"}],
            "layers": [{"states": [{"name": "Dance", "behaviours": [{"type": "RandomIdStateMachine",
                "fields": {"_parameterName": "DanceId", "_countAnimations": )" + std::to_string(c.count) + R"(}}]}],
            "anyStateTransitions": [{"to": "Dance", "conditions": [{"parameter": "Again", "mode": "If"}]}]}]})"));
        engine::LogCapture log;
        std::set<int> seen;
        for (int i = 0; i < 60; ++i) {
            Frames(1);
            seen.insert(a->GetInteger("DanceId"));
            a->SetTrigger("Again");
        }
        EXPECT_EQ(seen, c.expected) << "count " << c.count;
        // Only the presence of a warning is compared, not how many there were, since the state is
        // entered many times.
        EXPECT_EQ(log.Count(LogLevel::Warning) > 0, c.warns) << "count " << c.count;
    }
}

TEST_F(AnimatorUtilsTest, ScreenControllerHidesOnRealTimeAndReportsTheFirstExit) {
    auto* screen = SceneObject::Create("GameScreen");
    auto* a = screen->AddComponent<engine::Animator>();
    a->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    // Opened before the controller is loaded, so the final count also covers problems in loading
    // it.
    engine::LogCapture log;
    a->SetController(engine::Resources::Load<engine::RuntimeAnimatorController>("Animation/Controllers/Screen"));
    ASSERT_TRUE(a->GetController());
    engine::Time::SetTimeScale(0.05f); // slow motion must not slow the UI
    std::vector<engine::Animator*> animators = {a};

    AnimatorUtills::AnimatorHelper::AnimatorsSet(animators, AnimatorUtills::Trigger(AnimatorUtills::AnimatorConstants::SHOW_KEY));
    Frames(1);
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).name, "Show");
    EXPECT_LT(screen->GetTransform()->GetLocalScale().x, 1.0f);
    // Together with the frame before, 0.35 s of real time. On scaled time only 0.0175 s would have
    // passed.
    Frames(20);
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).name, "Shown");
    EXPECT_NEAR(screen->GetTransform()->GetLocalScale().x, 1.0f, 1e-5);

    // The exit listener is added once the screen is fully shown, so nothing left during the show
    // can count towards the hide.
    int exits = 0;
    auto behaviours = a->GetBehaviours<StateMachineCustomBehaviour>();
    ASSERT_EQ(behaviours.size(), 1u);
    for (auto* b : behaviours) b->OnStateExitEvent().Add([&] { ++exits; });
    AnimatorUtills::AnimatorHelper::AnimatorsSet(animators, AnimatorUtills::Trigger(AnimatorUtills::AnimatorConstants::HIDE_KEY));
    Frames(11); // 0.183 s of a 0.2 s hide
    EXPECT_EQ(exits, 0);
    // Now 13 frames, about 0.217 s, so the 0.2 s hide is over and its exit has been reported.
    Frames(2);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).name, "Hidden");
    // Half a second more in Hidden must add no second exit, or a caller waiting for the hide would
    // be told twice.
    Frames(30);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0);
}
