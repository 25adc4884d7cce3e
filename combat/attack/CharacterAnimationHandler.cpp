/*
 * Compares a clip event's name with the two attack functions, fires the matching notification and
 * reports whether the event was handled.
 */
#include "combat/attack/CharacterAnimationHandler.h"

ENGINE_REGISTER(CharacterAnimationHandler)

bool CharacterAnimationHandler::OnAnimationEvent(const engine::AnimationEvent& animationEvent) {
    if (animationEvent.functionName == StartAttackFunction) {
        StartAttack();
        return true;
    }
    if (animationEvent.functionName == FinishAttackFunction) {
        FinishAttack();
        return true;
    }
    return false;
}
