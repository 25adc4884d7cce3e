#pragma once
// Does its own handling of a key (the base: nothing), then hands the key to
// each of its handlers in list order. A combination that lists itself is
// refused with an error, never called in a loop.
#include "core/animation/AnimationEventHandler.h"

#include <vector>

class CombineAnimationEventHandler : public AnimationEventHandler {
    ENGINE_TYPE(CombineAnimationEventHandler, AnimationEventHandler)
public:
    std::vector<AnimationEventHandler*> _eventHandlers;

    void Awake() override;
    void OnEvent(const std::string& eventKey) override;

    static void Reflect(engine::Reflector<CombineAnimationEventHandler>& r);
};
