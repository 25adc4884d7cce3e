#pragma once
// What an Animator plays: an AnimatorController (the state machine itself)
// or an AnimatorOverrideController (the same state machine with some clips
// replaced). Animator::SetController takes either.
#include "engine/data/Asset.h"

#include <memory>

namespace engine {

class AnimationClip;
class AnimatorController;
struct AnimatorState;

class RuntimeAnimatorController : public Asset {
    ENGINE_TYPE(RuntimeAnimatorController, Asset)
public:
    /// The state machine underneath; nullptr when an override wraps nothing.
    virtual const AnimatorController* GetBaseController() const = 0;
    /// The clip `state` plays here (nullptr for none).
    virtual std::shared_ptr<AnimationClip> ResolveClip(const AnimatorState& state) const = 0;
};

} // namespace engine
