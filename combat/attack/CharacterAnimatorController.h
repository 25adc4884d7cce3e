#pragma once
// Plays a fighter's attack clips (and its win dance) through its animator.
// At set-up the animator's controller is wrapped in a clip-override layer so
// that each attack can put its own clip into the "Attack" slot; the
// animator stays off except while a clip plays, so the ragdoll's own drives
// hold the pose the rest of the time.
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/core/Component.h"
#include "engine/data/Reflect.h"

#include <memory>
#include <string>

class CharacterAnimationHandler;
namespace engine {
class Animator;
}

class CharacterAnimatorController : public engine::Component {
    ENGINE_TYPE(CharacterAnimatorController, engine::Component)
public:
    /// The slot the attack clips play in.
    static constexpr const char* AnimationName = "Attack";
    /// Animator parameter id of "SpeedAnimation" (the Attack state's speed).
    static const int SpeedAnimation;

    engine::Animator* _animator = nullptr;
    CharacterAnimationHandler* _animationHandler = nullptr;
    /// Played at the end of a level the fighter survived; may be empty.
    std::shared_ptr<engine::AnimationClip> _winDanceAnimation;

    CharacterAnimationHandler* AnimationHandler() const { return _animationHandler; }
    engine::Animator* Animator() const { return _animator; }

    virtual void Initialize();
    virtual void Dispose() {}
    /// The clip of the "Attack" slot.
    void SetAnimation(std::shared_ptr<engine::AnimationClip> clip);
    void SetClip(const std::string& animationName, std::shared_ptr<engine::AnimationClip> clip);
    void SetAnimationSpeed(float speed);
    void SwitchAvailability(bool isActive);
    bool IsAvailable() const;
    /// The win dance at speed 1, when there is one.
    void SetDanceAnimation();

    static void Reflect(engine::Reflector<CharacterAnimatorController>& r);

private:
    std::shared_ptr<engine::AnimatorOverrideController> _overrideController;
};
