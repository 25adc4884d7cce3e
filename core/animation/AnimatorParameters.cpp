/*
 * Pushes named values to animators: AnimatorsSet calls the virtual PushToAnimator for each list
 * entry, and each kind picks the matching Animator setter.
 */
#include "core/animation/AnimatorHelper.h"
#include "core/animation/parameters/Bool.h"
#include "core/animation/parameters/Float.h"
#include "core/animation/parameters/Int.h"
#include "core/animation/parameters/Trigger.h"

#include "engine/animation/Animator.h"

namespace AnimatorUtills {

void Bool::PushToAnimator(engine::Animator* animator) const {
    if (engine::Object::IsAlive(animator)) animator->SetBool(Name, Value);
}

void Float::PushToAnimator(engine::Animator* animator) const {
    if (engine::Object::IsAlive(animator)) animator->SetFloat(Name, Value);
}

void Int::PushToAnimator(engine::Animator* animator) const {
    if (engine::Object::IsAlive(animator)) animator->SetInteger(Name, Value);
}

void Trigger::PushToAnimator(engine::Animator* animator) const {
    if (engine::Object::IsAlive(animator)) animator->SetTrigger(Name);
}

// No null check here: every kind tests IsAlive itself, and a new kind must do the same for lists
// with null or destroyed animators to work.
void AnimatorHelper::AnimatorsSet(const std::vector<engine::Animator*>& animators, const AnimatorParameter& parameter) {
    for (engine::Animator* animator : animators) parameter.PushToAnimator(animator);
}

} // namespace AnimatorUtills
