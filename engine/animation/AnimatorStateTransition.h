#pragma once
// A way out of a state (or out of any state), as designer data:
//   {"to": "Hide", "conditions": [{"parameter": "Hide", "mode": "If"}], "duration": 0.1}
//   {"to": "Idle", "hasExitTime": true, "exitTime": 1}
// It fires when all its conditions hold and, with an exit time, when the
// source state's normalized time reaches exitTime (on every pass of a looping
// state when exitTime < 1). A transition needs conditions or an exit time.
#include "engine/animation/AnimatorCondition.h"
#include "engine/data/Reflect.h"

#include <string>
#include <vector>

namespace engine {

struct AnimatorStateTransition {
    /// Destination state, by name within the same layer.
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    /// Normalized time of the source state (1 = the end of its first pass).
    float exitTime = 1;
    /// Seconds of cross-fade; 0 switches at once.
    float duration = 0;
    /// Normalized time at which the destination starts (0 .. 1).
    float offset = 0;
    /// Any-state transitions only: whether it may restart the state already playing.
    bool canTransitionToSelf = true;

    static void Reflect(Reflector<AnimatorStateTransition>& r) {
        r.Field("to", &AnimatorStateTransition::to)
            .Field("conditions", &AnimatorStateTransition::conditions)
            .Field("hasExitTime", &AnimatorStateTransition::hasExitTime)
            .Field("exitTime", &AnimatorStateTransition::exitTime)
            .Field("duration", &AnimatorStateTransition::duration)
            .Field("offset", &AnimatorStateTransition::offset)
            .Field("canTransitionToSelf", &AnimatorStateTransition::canTransitionToSelf);
    }
};

} // namespace engine
