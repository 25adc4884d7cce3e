/*
 * Reacts to animator states being entered or left: one behaviour sends a named event on exit, one
 * invokes its own listeners on both, and one sets a random variant number on entry.
 */
#include "core/animation/RandomIdStateMachine.h"
#include "core/animation/StateAnimatorListener.h"
#include "core/animation/StateMachineCustomBehaviour.h"
#include "core/utils/EventsManager.h"

#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"

ENGINE_REGISTER(StateAnimatorListener)
ENGINE_REGISTER(StateMachineCustomBehaviour)
ENGINE_REGISTER(RandomIdStateMachine)

void StateAnimatorListener::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    EventsManager::Instance()->Send(exitKey);
}

void StateMachineCustomBehaviour::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo& stateInfo, int) {
    _onStateEnterEvent.Invoke(stateInfo);
}

void StateMachineCustomBehaviour::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    _onStateExitEvent.Invoke();
}

void RandomIdStateMachine::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int) {
    // Zero quietly switches the pick off; a negative count also logs a warning.
    if (_countAnimations <= 0) {
        if (_countAnimations < 0)
            engine::Log::Warning("RandomIdStateMachine on state \"" + stateInfo.name + "\" of '" + animator.GetName() +
                                 "': _countAnimations is " + std::to_string(_countAnimations) + "; nothing is picked");
        return;
    }
    // The upper bound is exclusive: a count of 3 gives 0, 1 or 2, and a count of 1 gives 0.
    animator.SetInteger(_parameterName, engine::Random::Default().Range(0, _countAnimations));
}
