#pragma once
// A fighter's melee attacks. On the fighter's fire event it plays the
// current attack's clip through the animator; the clip's StartAttack makes
// the attack's striking parts live and the first touch of another fighter's
// part becomes the attack's one hit; FinishAttack restores the ragdoll's
// saved pose and picks the next attack at random. While a rifle is held the
// attacks come from the rifle list.
//
// A knock-out (a hit reaching the level's MinForce) ends an attack at once
// without writing the saved pose back: the limp body keeps its limp drives
// and the recovery brings the pose back. A fire while limp ends at once too,
// so whoever waits for OnAttackFinished is not kept waiting.
#include "combat/attack/AttackSettings.h"
#include "core/utils/Event.h"

#include "engine/core/Component.h"
#include "engine/data/Reflect.h"

#include <memory>
#include <string>
#include <vector>

class CharacterAnimationHandler;
class CharacterBase;
class CharacterCollisionController;
class CharacterPartEntity;
class HealthComponent;
namespace engine {
struct Collision;
}

class CharacterAttackController : public engine::Component {
    ENGINE_TYPE(CharacterAttackController, engine::Component)
public:
    CharacterBase* _character = nullptr;
    /// Bare-handed (and knife) attacks.
    std::vector<std::shared_ptr<AttackSettings>> _attacks;
    /// Attacks while a rifle is held.
    std::vector<std::shared_ptr<AttackSettings>> _rifleWeaponAttacks;
    /// Sound effect of an accepted hit.
    std::string _hitSound;
    /// False from the fire of an attack until its end.
    bool CanAttack = false;

    /// Raised at the end of every attack (the bot's attack state waits for it).
    EventSource<>& OnAttackFinished() { return _onAttackFinished; }
    const AttackSettings* CurrentAttack() const { return _currentAttack.get(); }
    const std::vector<std::shared_ptr<AttackSettings>>& CurrentAttacks() const { return _currentAttacks; }
    /// The current attack has already hit.
    bool IsFirstHit() const { return _isFirstHit; }
    /// Between a fire and the attack's end.
    bool IsAttacking() const { return _isAttacking; }

    virtual void Initialize();
    /// Ends an attack in progress, then stops listening.
    virtual void Dispose();
    /// A new random attack, ready to fire.
    void RefreshAttack();
    void SwitchAttacks(bool isRifle);

    static void Reflect(engine::Reflector<CharacterAttackController>& r);

private:
    void ChooseRandomAttack();
    void Subscribe();
    void Unsubscribe();
    /// The end of an attack; the saved pose is written back only with
    /// restorePose and only while the ragdoll is not limp.
    void FinishCurrentAttack(bool restorePose);
    bool IsLimp() const;

    void CharacterBaseOnOnFireEvent();
    void CharacterBaseOnOnRifleWeaponChanged(bool isRifle);
    void AnimationHandlerOnOnAttackStarted();
    void AnimationHandlerOnOnAttackFinished();
    void HealthComponentOnOnDamage(const DamageInfo& info);
    void CollisionControllerOnOnCharacterCollide(const engine::Collision& collision, CharacterPartEntity* struckPart);

    Event<> _onAttackFinished;
    std::shared_ptr<AttackSettings> _currentAttack;
    std::vector<std::shared_ptr<AttackSettings>> _currentAttacks;
    bool _isFirstHit = false;
    bool _isAttacking = false;
    bool _subscribed = false;
    // What Subscribe reached, so Unsubscribe leaves the same ones.
    CharacterBase* _subscribedCharacter = nullptr;
    CharacterCollisionController* _subscribedCollisions = nullptr;
    CharacterAnimationHandler* _subscribedHandler = nullptr;
    HealthComponent* _subscribedHealth = nullptr;
};
