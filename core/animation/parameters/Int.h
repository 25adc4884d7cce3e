#pragma once
#include "core/animation/AnimatorParameter.h"

namespace AnimatorUtills {

/// Sets a 32-bit integer parameter.
class Int : public AnimatorParameter {
public:
    Int(std::string name, int value) : AnimatorParameter(std::move(name)), Value(value) {}
    int Value;
    void PushToAnimator(engine::Animator* animator) const override;
};

} // namespace AnimatorUtills
