#pragma once
// A state of a controller layer, as designer data:
//   {"name": "Attack", "clip": "Animation/Clips/Punch", "slot": "Attack",
//    "speed": 1, "speedParameter": "SpeedAnimation",
//    "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1}],
//    "behaviours": [{"type": "StateMachineCustomBehaviour"}]}
// The clip may be missing: the state then lasts one second and drives
// nothing, and an override controller may still fill its slot.
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorStateTransition.h"
#include "engine/animation/StateMachineBehaviourData.h"
#include "engine/data/Reflect.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AnimatorState {
    std::string name;
    std::string tag;
    std::shared_ptr<AnimationClip> clip;
    /// Name an override controller replaces the clip by; empty: the clip's own name.
    std::string slot;
    /// Playback speed (1 = the clip's own pace; negative plays backwards).
    float speed = 1;
    /// A Float parameter multiplying `speed`; empty for none.
    std::string speedParameter;
    /// Whether it sets the floats that other states' clips drive and its own
    /// does not back to the values they had when the animator was enabled.
    bool writeDefaults = true;
    std::vector<AnimatorStateTransition> transitions;
    std::vector<StateMachineBehaviourData> behaviours;

    /// The override slot name: `slot`, else the clip's name.
    const std::string& SlotName() const {
        static const std::string none;
        if (!slot.empty()) return slot;
        return clip ? clip->GetName() : none;
    }

    static void Reflect(Reflector<AnimatorState>& r) {
        r.Field("name", &AnimatorState::name)
            .Field("tag", &AnimatorState::tag)
            .Field("clip", &AnimatorState::clip)
            .Field("slot", &AnimatorState::slot)
            .Field("speed", &AnimatorState::speed)
            .Field("speedParameter", &AnimatorState::speedParameter)
            .Field("writeDefaults", &AnimatorState::writeDefaults)
            .Field("transitions", &AnimatorState::transitions)
            .Field("behaviours", &AnimatorState::behaviours);
    }
};

} // namespace engine
