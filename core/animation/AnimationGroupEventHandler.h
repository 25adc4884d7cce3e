#pragma once
// Hands every key to a set of handlers, in order. The same handler twice in
// the set gets the key twice.
#include "core/animation/AnimationEventHandler.h"

#include <vector>

class AnimationGroupEventHandler : public AnimationEventHandler {
    ENGINE_TYPE(AnimationGroupEventHandler, AnimationEventHandler)
public:
    std::vector<AnimationEventHandler*> _handlers;

    void Awake() override;
    void OnEvent(const std::string& eventKey) override;

    static void Reflect(engine::Reflector<AnimationGroupEventHandler>& r);
};
