#pragma once
// Turns an animation key into an event of the events service: the first
// entry whose Key is the event's key sends its EventKey, without parameters
// (the finishing sequence's last frame sends "FatalityFinish" this way).
#include "core/animation/AnimationEventHandler.h"

#include "engine/data/Reflect.h"

#include <string>
#include <vector>

class AnimationKeysEventHandler : public AnimationEventHandler {
    ENGINE_TYPE(AnimationKeysEventHandler, AnimationEventHandler)
public:
    struct EventInfo {
        std::string Key;
        std::string EventKey;
        static void Reflect(engine::Reflector<EventInfo>& r) {
            r.Field("Key", &EventInfo::Key).Field("EventKey", &EventInfo::EventKey);
        }
    };
    std::vector<EventInfo> _infos;

    void OnEvent(const std::string& eventKey) override;

    static void Reflect(engine::Reflector<AnimationKeysEventHandler>& r);
};
