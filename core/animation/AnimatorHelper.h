#pragma once
#include "core/animation/AnimatorParameter.h"

#include <vector>

namespace engine {
class Animator;
}

namespace AnimatorUtills {

class AnimatorHelper {
public:
    /// Pushes the parameter to every animator of the list, in list order
    /// (null and destroyed entries are skipped).
    static void AnimatorsSet(const std::vector<engine::Animator*>& animators, const AnimatorParameter& parameter);
};

} // namespace AnimatorUtills
