#pragma once
// Spawns an effect for a key: the spawner of the first entry whose Key is
// the event's key (an entry without a spawner is reported by the effects
// service, as any missing effect is).
#include "core/animation/AnimationEventHandler.h"

#include "engine/data/Reflect.h"

#include <string>
#include <vector>

class EffectSpawner;

class AnimationEffectEventHandler : public AnimationEventHandler {
    ENGINE_TYPE(AnimationEffectEventHandler, AnimationEventHandler)
public:
    struct EventInfo {
        std::string Key;
        EffectSpawner* Effect = nullptr;
        static void Reflect(engine::Reflector<EventInfo>& r);
    };
    std::vector<EventInfo> _eventInfos;

    void OnEvent(const std::string& eventKey) override;

    static void Reflect(engine::Reflector<AnimationEffectEventHandler>& r);
};
