#pragma once
// A controller's data checked and turned into indices: states, transitions
// and conditions refer to each other by number, and bad references are
// reported once (naming the file and the field) and left out. Built by
// AnimatorController::Graph() on first use.
#include "engine/animation/AnimatorCondition.h"
#include "engine/animation/AnimatorControllerLayer.h"
#include "engine/animation/AnimatorControllerParameter.h"

#include <string_view>
#include <vector>

namespace engine {

struct AnimatorControllerGraph {
    struct Condition {
        int parameter = -1;
        AnimatorConditionMode mode = AnimatorConditionMode::If;
        float threshold = 0;
    };
    struct Transition {
        const AnimatorStateTransition* data = nullptr;
        int destination = -1;
        std::vector<Condition> conditions;
    };
    struct State {
        const AnimatorState* data = nullptr;
        int shortNameHash = 0;
        int fullPathHash = 0;
        int speedParameter = -1;
        std::vector<Transition> transitions;
    };
    struct Layer {
        const AnimatorControllerLayer* data = nullptr;
        std::vector<State> states;
        std::vector<Transition> anyState;
        int defaultState = -1;
        /// Index of a state by name or by hash (short or full path); -1 when none.
        int FindState(std::string_view name) const;
        int FindStateByHash(int hash) const;
    };

    std::vector<AnimatorControllerParameter> parameters;
    std::vector<int> parameterHashes;
    std::vector<Layer> layers;

    int FindParameter(std::string_view name) const;
    int FindParameterByHash(int hash) const;
};

} // namespace engine
