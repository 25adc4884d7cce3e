#pragma once
// On an animator state: tells listeners when the state is entered (with the
// state's information) and when it is left. Screens collect these from their
// animators and end an animated hide at the first state exit after "Hide".
//   {"type": "StateMachineCustomBehaviour"}
#include "core/utils/Event.h"

#include "engine/animation/StateMachineBehaviour.h"

class StateMachineCustomBehaviour : public engine::StateMachineBehaviour {
    ENGINE_TYPE(StateMachineCustomBehaviour, engine::StateMachineBehaviour)
public:
    EventSource<>& OnStateExitEvent() { return _onStateExitEvent; }
    EventSource<const engine::AnimatorStateInfo&>& OnStateEnterEvent() { return _onStateEnterEvent; }

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

private:
    Event<> _onStateExitEvent;
    Event<const engine::AnimatorStateInfo&> _onStateEnterEvent;
};
