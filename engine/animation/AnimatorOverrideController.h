#pragma once
// A controller that plays another controller's state machine with some
// clips replaced, by the slot name of the states that play them ("Attack").
// Designer data:
//   {"type": "AnimatorOverrideController", "fields": {
//     "controller": "Animation/Controllers/Fighter",
//     "overrides": [{"slot": "Attack", "clip": "Animation/Clips/Kick"}]}}
// or built at run time around an animator's controller:
//   auto overrides = std::make_shared<AnimatorOverrideController>(animator->GetController());
//   animator->SetController(overrides);
//   overrides->SetClip("Attack", kick);
// An animator playing it picks up a replaced clip at its next update, in
// the middle of a state too.
#include "engine/animation/AnimationClip.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/data/Reflect.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AnimatorOverrideController : public RuntimeAnimatorController {
    ENGINE_TYPE(AnimatorOverrideController, RuntimeAnimatorController)
public:
    struct ClipOverride {
        std::string slot;
        std::shared_ptr<AnimationClip> clip;
        static void Reflect(Reflector<ClipOverride>& r) {
            r.Field("slot", &ClipOverride::slot).Field("clip", &ClipOverride::clip);
        }
    };

    AnimatorOverrideController() = default;
    explicit AnimatorOverrideController(std::shared_ptr<RuntimeAnimatorController> wrapped);

    /// The controller whose state machine plays (an override may wrap another).
    std::shared_ptr<RuntimeAnimatorController> controller;
    std::vector<ClipOverride> overrides;

    /// Plays `clip` wherever a state's slot is `slot`; nullptr goes back to
    /// the original clip. A slot that no state has is kept, with a warning.
    void SetClip(const std::string& slot, std::shared_ptr<AnimationClip> clip);
    /// The replacement for a slot, nullptr when it is not replaced.
    std::shared_ptr<AnimationClip> GetClip(const std::string& slot) const;

    const AnimatorController* GetBaseController() const override;
    std::shared_ptr<AnimationClip> ResolveClip(const AnimatorState& state) const override;

    static void Reflect(Reflector<AnimatorOverrideController>& r);
};

} // namespace engine
