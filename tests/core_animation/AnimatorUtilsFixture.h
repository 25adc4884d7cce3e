#pragma once
// A headless engine with an animated object whose clips call OnEvent(key),
// and a listener on the events service.
#include "../support/EngineFixture.h"

#include "core/animation/AnimationEventHandler.h"
#include "core/utils/EventsManager.h"
#include "core/utils/IEventHandler.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/data/Resources.h"
#include "engine/log/Log.h"

#include <memory>
#include <string>
#include <vector>

/// A handler kind of the game's own: remembers the keys it was given.
class RecordingHandler : public AnimationEventHandler {
    ENGINE_TYPE(RecordingHandler, AnimationEventHandler)
public:
    std::vector<std::string> keys;
    /// When set, also appends "<object name>:<key>" here (order across handlers).
    std::vector<std::string>* shared = nullptr;
    void OnEvent(const std::string& eventKey) override {
        keys.push_back(eventKey);
        if (shared) shared->push_back(GetName() + ":" + eventKey);
    }
};

/// Counts what reaches one key of the events service.
struct KeyListener : IEventHandler {
    std::vector<std::string> heard;
    void OnEvent(const std::string& eventKey, const EventParams&) override { heard.push_back(eventKey); }
};

class AnimatorUtilsTest : public EngineFixture {
protected:
    /// A controller read from the JSON of its fields (no errors expected).
    static std::shared_ptr<engine::AnimatorController> Controller(const std::string& fields) {
        engine::LogCapture log;
        auto doc = nlohmann::json::parse(R"({"type": "AnimatorController", "fields": )" + fields + "}");
        auto c = std::dynamic_pointer_cast<engine::AnimatorController>(
            engine::Resources::BuildAsset(doc, "test-controller.json", &engine::AnimatorController::StaticType()));
        EXPECT_TRUE(c);
        if (c) c->Graph();
        for (auto& e : log.Entries()) ADD_FAILURE() << e.message;
        return c;
    }
    /// One looping state whose clip calls OnEvent with each key at the given times.
    static std::shared_ptr<engine::AnimatorController> KeysAt(const std::vector<std::pair<float, std::string>>& keys,
                                                             float length = 1) {
        std::string events;
        for (auto& [time, key] : keys)
            events += (events.empty() ? "" : ",") + std::string(R"({"time": )") + std::to_string(time) +
                      R"(, "functionName": "OnEvent", "stringParameter": ")" + key + "\"}";
        return Controller(R"({"layers": [{"states": [{"name": "S", "clip": {"type": "AnimationClip", "fields": {"length": )" +
                          std::to_string(length) + R"(, "events": [)" + events + "]}}}]}]}");
    }
    engine::Animator* Animate(engine::SceneObject* object, std::shared_ptr<engine::RuntimeAnimatorController> controller) {
        auto* a = object->AddComponent<engine::Animator>();
        a->SetController(std::move(controller));
        return a;
    }
};
