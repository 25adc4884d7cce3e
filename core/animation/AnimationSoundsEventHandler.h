#pragma once
// Plays a sound effect for a key: the sound of the first entry whose Key is
// the event's key (a missing sound is reported by the sound service).
#include "core/animation/AnimationEventHandler.h"

#include "engine/data/Reflect.h"

#include <string>
#include <vector>

class AnimationSoundsEventHandler : public AnimationEventHandler {
    ENGINE_TYPE(AnimationSoundsEventHandler, AnimationEventHandler)
public:
    struct EventInfo {
        std::string Key;
        /// Clip name in the sound database.
        std::string Sound;
        static void Reflect(engine::Reflector<EventInfo>& r) {
            r.Field("Key", &EventInfo::Key).Field("Sound", &EventInfo::Sound);
        }
    };
    std::vector<EventInfo> _eventInfos;

    void OnEvent(const std::string& eventKey) override;

    static void Reflect(engine::Reflector<AnimationSoundsEventHandler>& r);
};
