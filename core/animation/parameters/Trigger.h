#pragma once
#include "core/animation/AnimatorParameter.h"

namespace AnimatorUtills {

/// Sets a trigger (it stays set until a transition uses it).
class Trigger : public AnimatorParameter {
public:
    explicit Trigger(std::string name) : AnimatorParameter(std::move(name)) {}
    void PushToAnimator(engine::Animator* animator) const override;
};

} // namespace AnimatorUtills
