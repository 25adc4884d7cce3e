/*
 * Looks the event key up in a list filled through reflection and spawns the matching effect; a key
 * without an entry does nothing.
 */
#include "core/animation/AnimationEffectEventHandler.h"

#include "core/pools/EffectComponents.h"
#include "core/pools/EffectsManager.h"

ENGINE_REGISTER(AnimationEffectEventHandler)

void AnimationEffectEventHandler::EventInfo::Reflect(engine::Reflector<EventInfo>& r) {
    r.Field("Key", &EventInfo::Key).Field("Effect", &EventInfo::Effect);
}

void AnimationEffectEventHandler::Reflect(engine::Reflector<AnimationEffectEventHandler>& r) {
    r.Field("_eventInfos", &AnimationEffectEventHandler::_eventInfos);
}

void AnimationEffectEventHandler::OnEvent(const std::string& eventKey) {
    for (const EventInfo& info : _eventInfos)
        if (info.Key == eventKey) {
            if (engine::Object::IsAlive(info.Effect)) EffectsUtils::Spawn(*info.Effect);
            else EffectsUtils::Spawn(EffectSpawnInfo{}, GetTransform()); // the service names what is missing
            // Stops at the first match, so a later entry with the same key never spawns.
            return;
        }
}
