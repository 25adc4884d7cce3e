#pragma once
// A named animator parameter with its value, pushed to one animator or many
// (AnimatorHelper::AnimatorsSet):
//   AnimatorUtills::Trigger hide(AnimatorUtills::AnimatorConstants::HIDE_KEY);
//   AnimatorUtills::AnimatorHelper::AnimatorsSet(animators, hide);
// The kinds are Bool, Float, Int and Trigger (parameters/).
#include <string>

namespace engine {
class Animator;
}

namespace AnimatorUtills {

class AnimatorParameter {
public:
    explicit AnimatorParameter(std::string name) : Name(std::move(name)) {}
    virtual ~AnimatorParameter() = default;

    std::string Name;

    /// Sets the parameter `Name` on the animator; nothing for a null or destroyed one.
    virtual void PushToAnimator(engine::Animator* animator) const = 0;
};

} // namespace AnimatorUtills
