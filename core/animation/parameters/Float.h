/*
 * Pairs a parameter name with a float that is read at each push, so changing Value affects later
 * pushes only.
 */
#pragma once
#include "core/animation/AnimatorParameter.h"

namespace AnimatorUtills {

/// Sets a float parameter.
class Float : public AnimatorParameter {
public:
    Float(std::string name, float value) : AnimatorParameter(std::move(name)), Value(value) {}
    float Value;
    void PushToAnimator(engine::Animator* animator) const override;
};

} // namespace AnimatorUtills
