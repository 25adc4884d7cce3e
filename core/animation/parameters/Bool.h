/*
 * Pairs a parameter name with a bool that is read at each push, so one object can be reused.
 */
#pragma once
#include "core/animation/AnimatorParameter.h"

namespace AnimatorUtills {

/// Sets a boolean parameter.
class Bool : public AnimatorParameter {
public:
    Bool(std::string name, bool value) : AnimatorParameter(std::move(name)), Value(value) {}
    bool Value;
    void PushToAnimator(engine::Animator* animator) const override;
};

} // namespace AnimatorUtills
