/*
 * Steps a real engine runtime by hand, so that a test can work out in plain numbers what an
 * animator should write. Clip and DialRamp make JSON text, Controller turns it into an asset, Play
 * puts that on the rig, and Frames moves time on. Results are then read from the dial, the event
 * log or the current state. animator is null until Play is called, so State and Normalized need
 * Play first. The list of state callbacks is shared by all tests and emptied before each one.
 */
#pragma once
// A runtime with one animated object ("Rig"), controllers built from JSON
// text, and recorders for events and state callbacks.
#include "engine/animation/AnimatableProperties.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/data/Reflect.h"
#include "engine/data/Resources.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

/// One float a clip can drive; counts its writes.
struct Dial : engine::Component {
    float value = 0;
    int writes = 0;
};

/// What the rig heard, in order: "<function>:<string parameter>@<normalized time>".
struct EventLog : engine::Component, engine::IAnimationEventReceiver {
    struct Entry {
        std::string function, text, state;
        float normalizedTime;
        long long frame;
    };
    std::vector<Entry> entries;
    std::function<void(const engine::AnimationEvent&)> onEvent;
    bool OnAnimationEvent(const engine::AnimationEvent& e) override {
        entries.push_back({e.functionName, e.stringParameter, e.animatorStateInfo.name,
                           e.animatorStateInfo.normalizedTime, engine::Time::FrameCount()});
        // Runs after the entry is stored, so the hook already finds this event in entries.
        if (onEvent) onEvent(e);
        return true;
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (auto& e : entries) out.push_back(e.text);
        return out;
    }
};

/// Records every state callback of every animator as "<enter|exit>:<state>".
class RecordingBehaviour : public engine::StateMachineBehaviour {
    ENGINE_TYPE(RecordingBehaviour, engine::StateMachineBehaviour)
public:
    // A function-local static is built on first use and lives until the program ends, so it
    // outlasts each test.
    static std::vector<std::string>& Calls() {
        static std::vector<std::string> calls;
        return calls;
    }
    std::string label;
    // Updates are counted here and not added to Calls(), which keeps that list to enters and
    // exits.
    int updates = 0;
    engine::AnimatorStateInfo lastInfo;
    void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo& info, int layer) override {
        lastInfo = info;
        // With the label "x" state A gives "enter:A/x", without one "enter:A".
        Calls().push_back("enter:" + info.name + (label.empty() ? "" : "/" + label));
    }
    void OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo& info, int) override {
        ++updates;
        lastInfo = info;
    }
    void OnStateExit(engine::Animator&, const engine::AnimatorStateInfo& info, int layer) override {
        lastInfo = info;
        Calls().push_back("exit:" + info.name + (label.empty() ? "" : "/" + label));
    }
    // label is the one field JSON may set; updates and lastInfo are results and stay out of the
    // data.
    static void Reflect(engine::Reflector<RecordingBehaviour>& r) { r.Field("label", &RecordingBehaviour::label); }
};

class AnimatorTest : public ::testing::Test {
protected:
    // Must stay the first member: members are built in this order, and the objects below are
    // created after the runtime is up. It is also destroyed last.
    engine::Runtime runtime;
    engine::SceneObject* rig = engine::SceneObject::Create("Rig");
    Dial* dial = rig->AddComponent<Dial>();
    EventLog* events = rig->AddComponent<EventLog>();
    engine::Animator* animator = nullptr;

    void SetUp() override {
        RecordingBehaviour::Calls().clear();
        engine::Time::SetMaximumDeltaTime(100); // let single frames jump far
    }

    /// A controller from the JSON of its fields; fails the test on load errors.
    static std::shared_ptr<engine::AnimatorController> Controller(const std::string& fieldsJson,
                                                                  bool expectClean = true) {
        auto doc = nlohmann::json::parse(R"({"type": "AnimatorController", "fields": )" + fieldsJson + "}");
        if (!expectClean) {
            auto asset = engine::Resources::BuildAsset(doc, "test-controller.json", &engine::AnimatorController::StaticType());
            return std::dynamic_pointer_cast<engine::AnimatorController>(asset);
        }
        // Listens before the asset is built and still while Graph() runs, so trouble found in
        // either step counts. Entries of any level fail the test, warnings included.
        engine::LogCapture log;
        auto asset = engine::Resources::BuildAsset(doc, "test-controller.json", &engine::AnimatorController::StaticType());
        auto controller = std::dynamic_pointer_cast<engine::AnimatorController>(asset);
        EXPECT_TRUE(controller);
        if (controller) controller->Graph();
        for (auto& e : log.Entries()) ADD_FAILURE() << "controller data: " << e.message;
        return controller;
    }

    /// Inline clip JSON: `length` seconds, optional loop, curves and events.
    static std::string Clip(float length, bool loop, const std::string& curves = "[]", const std::string& events = "[]",
                            const std::string& name = "") {
        return R"({"type": "AnimationClip", )" + (name.empty() ? std::string() : "\"name\": \"" + name + "\", ") +
               R"("fields": {"length": )" + std::to_string(length) + R"(, "loop": )" + (loop ? "true" : "false") +
               R"(, "curves": )" + curves + R"(, "events": )" + events + "}}";
    }

    /// A curve on the Dial going linearly from a to b over [0, t].
    static std::string DialRamp(float a, float b, float t) {
        // Both tangents equal the slope (b - a) / t, which keeps the curve between the keys
        // straight: from 0 to 1 in 1 s the slope is 1 and the value at 0.25 s is 0.25. t must not
        // be 0. The result already has the array's brackets, unlike a single curve object.
        return R"([{"path": "", "type": "Dial", "property": "value", "curve": {"keys": [)"
               R"({"time": 0, "value": )" + std::to_string(a) + R"(, "outTangent": )" + std::to_string((b - a) / t) +
               R"(}, {"time": )" + std::to_string(t) + R"(, "value": )" + std::to_string(b) + R"(, "inTangent": )" +
               std::to_string((b - a) / t) + "}]}}]";
    }

    // Each call adds another Animator to the rig, and animator points to the newest.
    engine::Animator* Play(std::shared_ptr<engine::RuntimeAnimatorController> controller) {
        animator = rig->AddComponent<engine::Animator>();
        animator->SetController(std::move(controller));
        return animator;
    }

    void Frames(int n, double dt) { runtime.Run(n, dt); }
    std::string State(int layer = 0) const { return animator->GetCurrentAnimatorStateInfo(layer).name; }
    float Normalized(int layer = 0) const { return animator->GetCurrentAnimatorStateInfo(layer).normalizedTime; }
};
