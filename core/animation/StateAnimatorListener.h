#pragma once
// On an animator state: when the animator leaves the state, sends the event
// `exitKey` through the events service, without parameters.
//   {"type": "StateAnimatorListener", "fields": {"exitKey": "IntroFinished"}}
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/data/Reflect.h"

#include <string>

class StateAnimatorListener : public engine::StateMachineBehaviour {
    ENGINE_TYPE(StateAnimatorListener, engine::StateMachineBehaviour)
public:
    std::string exitKey;

    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    static void Reflect(engine::Reflector<StateAnimatorListener>& r) { r.Field("exitKey", &StateAnimatorListener::exitKey); }
};
