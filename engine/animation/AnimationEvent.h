#pragma once
// A call that a clip makes at one of its times, as designer data:
//   {"time": 0.42, "functionName": "OnEvent", "stringParameter": "Hit"}
// The animator hands it to every IAnimationEventReceiver on its own object,
// with the runtime fields below filled in.
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/TypeInfo.h"

#include <string>

namespace engine {

class Animator;
class AnimationClip;

struct AnimationEvent {
    /// Seconds into the clip (0 .. the clip's length).
    float time = 0;
    /// What to call: "OnEvent", "StartAttack", ... Receivers compare it as exact text.
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;

    // Filled in when the event fires (not designer data).
    Animator* animator = nullptr;
    const AnimationClip* clip = nullptr;
    AnimatorStateInfo animatorStateInfo;
    int layerIndex = 0;

    static void Reflect(Reflector<AnimationEvent>& r);
};

} // namespace engine
