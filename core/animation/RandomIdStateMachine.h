#pragma once
// On an animator state: picks one of several variants when the state is
// entered, by setting the integer parameter `_parameterName` to a uniformly
// random value from 0 to `_countAnimations` - 1 (the game's seeded random).
// A count of 0 does nothing.
//   {"type": "RandomIdStateMachine", "fields": {"_parameterName": "DanceId", "_countAnimations": 3}}
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/data/Reflect.h"

#include <string>

class RandomIdStateMachine : public engine::StateMachineBehaviour {
    ENGINE_TYPE(RandomIdStateMachine, engine::StateMachineBehaviour)
public:
    std::string _parameterName;
    int _countAnimations = 0;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    static void Reflect(engine::Reflector<RandomIdStateMachine>& r) {
        r.Field("_parameterName", &RandomIdStateMachine::_parameterName)
            .Field("_countAnimations", &RandomIdStateMachine::_countAnimations);
    }
};
