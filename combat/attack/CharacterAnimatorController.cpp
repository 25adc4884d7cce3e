/*
 * Plays clips on a fighter by swapping them into an override controller wrapped around the
 * animator's own. Initialize must run first, because SetClip drops a clip silently while there is
 * no wrapper. Set-up leaves the animator disabled, and SwitchAvailability turns it on;
 * SetDanceAnimation shows the full order of clip, speed and enabling.
 */
#include "combat/attack/CharacterAnimatorController.h"

#include "combat/attack/CharacterAnimationHandler.h"

#include "engine/animation/Animator.h"
#include "engine/log/Log.h"

ENGINE_REGISTER(CharacterAnimatorController)

const int CharacterAnimatorController::SpeedAnimation = engine::Animator::StringToHash("SpeedAnimation");

void CharacterAnimatorController::Reflect(engine::Reflector<CharacterAnimatorController>& r) {
    r.Field("_animator", &CharacterAnimatorController::_animator)
        .Field("_animationHandler", &CharacterAnimatorController::_animationHandler)
        .Field("_winDanceAnimation", &CharacterAnimatorController::_winDanceAnimation);
}

void CharacterAnimatorController::Initialize() {
    if (!_animator) {
        engine::Log::Error("Fighter " + GetSceneObject()->GetName() + ": CharacterAnimatorController._animator is not set; attacks will not animate");
        return;
    }
    // Wrapping once is enough: a second set-up of the same fighter reuses the layer.
    if (!_overrideController || _animator->GetController() != _overrideController) {
        // Takes the animator's current controller as its base, so it must be built before
        // SetController replaces that one.
        _overrideController = std::make_shared<engine::AnimatorOverrideController>(_animator->GetController());
        _animator->SetController(_overrideController);
    }
    // Also runs on a repeated set-up, so the fighter starts with its animator off each time.
    _animator->SetEnabled(false);
}

void CharacterAnimatorController::SetAnimation(std::shared_ptr<engine::AnimationClip> clip) { SetClip(AnimationName, std::move(clip)); }

void CharacterAnimatorController::SetClip(const std::string& animationName, std::shared_ptr<engine::AnimationClip> clip) {
    if (_overrideController) _overrideController->SetClip(animationName, std::move(clip));
}

void CharacterAnimatorController::SetAnimationSpeed(float speed) {
    if (_animator) _animator->SetFloat(SpeedAnimation, speed);
}

void CharacterAnimatorController::SwitchAvailability(bool isActive) {
    if (_animator) _animator->SetEnabled(isActive);
}

bool CharacterAnimatorController::IsAvailable() const { return _animator && _animator->IsEnabled(); }

void CharacterAnimatorController::SetDanceAnimation() {
    // Without a dance clip the animator keeps its current clip, speed and state.
    if (!_winDanceAnimation) return;
    SetAnimation(_winDanceAnimation);
    // Replaces the speed that an earlier attack may have left.
    SetAnimationSpeed(1);
    SwitchAvailability(true);
}
