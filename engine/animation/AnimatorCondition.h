#pragma once
// One test of a transition on a parameter, as designer data:
//   {"parameter": "Hide", "mode": "If"}                  trigger or bool set
//   {"parameter": "Speed", "mode": "Greater", "threshold": 0.1}
// If/IfNot test bools (a trigger only with If); Greater/Less test floats and
// ints; Equals/NotEqual test ints.
#include "engine/data/Reflect.h"

#include <string>

namespace engine {

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;

    static void Reflect(Reflector<AnimatorCondition>& r) {
        r.Field("parameter", &AnimatorCondition::parameter)
            .Field("mode", &AnimatorCondition::mode)
            .Field("threshold", &AnimatorCondition::threshold);
    }
};

} // namespace engine

ENGINE_ENUM(engine::AnimatorConditionMode, If, IfNot, Greater, Less, Equals, NotEqual)
