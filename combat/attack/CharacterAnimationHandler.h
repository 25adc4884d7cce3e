#pragma once
// Sits on the fighter's animator object and turns the attack clips' events
// into notifications: {"time": 0.2, "functionName": "StartAttack"} makes the
// striking parts live, {"functionName": "FinishAttack"} ends the attack.
#include "core/utils/Event.h"

#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/core/Component.h"
#include "engine/data/Reflect.h"

class CharacterAnimationHandler : public engine::Component, public engine::IAnimationEventReceiver {
    ENGINE_TYPE(CharacterAnimationHandler, engine::Component)
public:
    static constexpr const char* StartAttackFunction = "StartAttack";
    static constexpr const char* FinishAttackFunction = "FinishAttack";

    EventSource<>& OnAttackStarted() { return _onAttackStarted; }
    EventSource<>& OnAttackFinished() { return _onAttackFinished; }

    void StartAttack() { _onAttackStarted.Invoke(); }
    void FinishAttack() { _onAttackFinished.Invoke(); }

    bool OnAnimationEvent(const engine::AnimationEvent& animationEvent) override;

    static void Reflect(engine::Reflector<CharacterAnimationHandler>& r) {}

private:
    Event<> _onAttackStarted;
    Event<> _onAttackFinished;
};
