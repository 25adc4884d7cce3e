#pragma once
// A parameter of an animator controller, as designer data:
//   {"name": "SpeedAnimation", "type": "Float", "defaultFloat": 1}
// Every animator playing the controller holds its own values, starting at
// these defaults.
#include "engine/data/Reflect.h"

#include <string>

namespace engine {

enum class AnimatorControllerParameterType {
    Float,
    Int,
    Bool,
    /// A bool that a transition using it clears when it fires.
    Trigger,
};

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;

    static void Reflect(Reflector<AnimatorControllerParameter>& r) {
        r.Field("name", &AnimatorControllerParameter::name)
            .Field("type", &AnimatorControllerParameter::type)
            .Field("defaultFloat", &AnimatorControllerParameter::defaultFloat)
            .Field("defaultInt", &AnimatorControllerParameter::defaultInt)
            .Field("defaultBool", &AnimatorControllerParameter::defaultBool);
    }
};

} // namespace engine

ENGINE_ENUM(engine::AnimatorControllerParameterType, Float, Int, Bool, Trigger)
