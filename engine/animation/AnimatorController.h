#pragma once
// The designer's state machine for animators (data/Resources/Animation/...):
//   {"type": "AnimatorController", "fields": {
//     "parameters": [{"name": "Hide", "type": "Trigger"}, {"name": "SpeedAnimation", "type": "Float", "defaultFloat": 1}],
//     "layers": [{"name": "Base Layer", "defaultState": "Shown",
//       "states": [{"name": "Shown", "clip": "Animation/Clips/ScreenIdle",
//                   "transitions": [{"to": "Hide", "conditions": [{"parameter": "Hide", "mode": "If"}]}]},
//                  {"name": "Hide", "clip": "Animation/Clips/ScreenHide",
//                   "behaviours": [{"type": "StateMachineCustomBehaviour"}]}]}]}}
// It is shared by every animator that plays it; each animator keeps its own
// parameter values, states and behaviours.
#include "engine/animation/AnimatorControllerGraph.h"
#include "engine/animation/AnimatorControllerLayer.h"
#include "engine/animation/AnimatorControllerParameter.h"
#include "engine/animation/RuntimeAnimatorController.h"

#include <memory>
#include <vector>

namespace engine {

class AnimatorController : public RuntimeAnimatorController {
    ENGINE_TYPE(AnimatorController, RuntimeAnimatorController)
public:
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorControllerLayer> layers;

    /// The checked state machine. Built on first use, so change the data
    /// above before an animator plays it.
    const AnimatorControllerGraph& Graph() const;

    const AnimatorController* GetBaseController() const override { return this; }
    std::shared_ptr<AnimationClip> ResolveClip(const AnimatorState& state) const override;

    static void Reflect(Reflector<AnimatorController>& r);

private:
    mutable std::unique_ptr<AnimatorControllerGraph> _graph;
};

} // namespace engine
