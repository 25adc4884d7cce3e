/*
 * Runs a fighter's attacks as a cycle driven by events from other components. A fire marks the
 * attack as running and starts its clip, the clip's start event makes the striking parts live, and
 * a touch reported by the collision controller is turned into damage. The clip's end, a strong hit
 * taken, a fire while limp and Dispose all pass through FinishCurrentAttack, which resets the
 * flags and draws the next attack. _currentAttack is therefore chosen before the fire that uses
 * it, and Initialize has to run before any event can arrive.
 */
#include "combat/attack/CharacterAttackController.h"

#include "combat/attack/ImpactSounds.h"
#include "combat/characters/IDuelLevel.h"

#include "combat/attack/CharacterAnimationHandler.h"
#include "combat/attack/CharacterAnimatorController.h"
#include "combat/attack/CharacterCollisionController.h"
#include "combat/bots/CharacterCombat.h"
#include "combat/characters/CharacterBase.h"
#include "combat/characters/CharacterPartEntity.h"
#include "combat/characters/FaceController.h"
#include "combat/characters/HealthComponent.h"
#include "combat/ragdoll/CharacterRagdollController.h"
#include "core/utils/ListUtills.h"
#include "media/sound/SoundManager.h"

#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/Collision.h"

ENGINE_REGISTER(CharacterAttackController)

void CharacterAttackController::Reflect(engine::Reflector<CharacterAttackController>& r) {
    r.Field("_character", &CharacterAttackController::_character)
        .Field("_attacks", &CharacterAttackController::_attacks)
        .Field("_rifleWeaponAttacks", &CharacterAttackController::_rifleWeaponAttacks)
        .Field("_hitSound", &CharacterAttackController::_hitSound);
}

// _currentAttacks is a copy, so a later change to _attacks counts only after the next Initialize
// or SwitchAttacks(false). Subscribe comes last, when the flags and the first attack are already
// in place for the handlers.
void CharacterAttackController::Initialize() {
    if (_attacks.empty())
        engine::Log::Error("Fighter " + GetSceneObject()->GetName() + ": CharacterAttackController._attacks is empty; it will never attack");
    _currentAttacks = _attacks;
    ChooseRandomAttack();
    _isFirstHit = false;
    _isAttacking = false;
    CanAttack = true;
    Subscribe();
}

void CharacterAttackController::Dispose() {
    // The attack is ended while the links to the other components still stand. The test is the
    // subscription, not _isAttacking, so OnAttackFinished is raised here even between attacks; a
    // second Dispose does nothing.
    if (_subscribed) FinishCurrentAttack(true);
    Unsubscribe();
}

void CharacterAttackController::RefreshAttack() {
    ChooseRandomAttack();
    _isFirstHit = false;
    CanAttack = true;
}

void CharacterAttackController::SwitchAttacks(bool isRifle) {
    _currentAttacks = isRifle ? _rifleWeaponAttacks : _attacks;
    ChooseRandomAttack();
}

void CharacterAttackController::ChooseRandomAttack() { _currentAttack = ListUtills::GetRandomElement(_currentAttacks); }

void CharacterAttackController::Subscribe() {
    // Leaving the old sources first keeps a repeated Initialize from registering each handler
    // twice, which would run it twice per event.
    Unsubscribe();
    if (!_character) {
        engine::Log::Error("Fighter " + GetSceneObject()->GetName() + ": CharacterAttackController._character is not set");
        return;
    }
    _subscribed = true;
    _subscribedCharacter = _character;
    _character->OnFireEvent().Add(this, &CharacterAttackController::CharacterBaseOnOnFireEvent);
    _character->OnRifleWeaponChanged().Add(this, &CharacterAttackController::CharacterBaseOnOnRifleWeaponChanged);
    // The assignment inside the condition is intended: it records what was reached for Unsubscribe
    // and skips a component the fighter lacks. The handler and health links below work the same
    // way.
    if ((_subscribedCollisions = CharacterCombat::CollisionController(_character)))
        _subscribedCollisions->OnCharacterCollide().Add(this, &CharacterAttackController::CollisionControllerOnOnCharacterCollide);
    CharacterAnimatorController* animator = CharacterCombat::AnimatorController(_character);
    if ((_subscribedHandler = animator ? animator->AnimationHandler() : nullptr)) {
        _subscribedHandler->OnAttackStarted().Add(this, &CharacterAttackController::AnimationHandlerOnOnAttackStarted);
        _subscribedHandler->OnAttackFinished().Add(this, &CharacterAttackController::AnimationHandlerOnOnAttackFinished);
    }
    if ((_subscribedHealth = _character->HealthComponent()))
        _subscribedHealth->OnDamage().Add(this, &CharacterAttackController::HealthComponentOnOnDamage);
}

// Works from the recorded pointers rather than from _character, which may have been set to another
// fighter since Subscribe. _subscribedCharacter needs no null test because _subscribed is set only
// together with it.
void CharacterAttackController::Unsubscribe() {
    if (!_subscribed) return;
    _subscribed = false;
    _subscribedCharacter->OnFireEvent().Remove(this, &CharacterAttackController::CharacterBaseOnOnFireEvent);
    _subscribedCharacter->OnRifleWeaponChanged().Remove(this, &CharacterAttackController::CharacterBaseOnOnRifleWeaponChanged);
    if (_subscribedCollisions)
        _subscribedCollisions->OnCharacterCollide().Remove(this, &CharacterAttackController::CollisionControllerOnOnCharacterCollide);
    if (_subscribedHandler) {
        _subscribedHandler->OnAttackStarted().Remove(this, &CharacterAttackController::AnimationHandlerOnOnAttackStarted);
        _subscribedHandler->OnAttackFinished().Remove(this, &CharacterAttackController::AnimationHandlerOnOnAttackFinished);
    }
    if (_subscribedHealth) _subscribedHealth->OnDamage().Remove(this, &CharacterAttackController::HealthComponentOnOnDamage);
    _subscribedCharacter = nullptr;
    _subscribedCollisions = nullptr;
    _subscribedHandler = nullptr;
    _subscribedHealth = nullptr;
}

// A fighter without a ragdoll counts as not limp.
bool CharacterAttackController::IsLimp() const {
    CharacterRagdollController* ragdoll = _character ? _character->CharacterRagdoll() : nullptr;
    return ragdoll && ragdoll->IsRagdollActive();
}

void CharacterAttackController::CharacterBaseOnOnFireEvent() {
    if (!_currentAttack) return;
    CanAttack = false;
    _isAttacking = true;
    // The attack ends inside the fire event itself, so OnAttackFinished is raised before the
    // firing call returns. A listener that wants to hear it has to be added before the fire.
    if (IsLimp()) {
        FinishCurrentAttack(false);
        return;
    }
    if (CharacterAnimatorController* animator = CharacterCombat::AnimatorController(_character)) {
        // Clip and speed are set before the animator is switched on, so it starts with this
        // attack's values and not with those of the previous one.
        animator->SetAnimation(_currentAttack->Clip);
        animator->SetAnimationSpeed(_currentAttack->SpeedAnimation);
        animator->SwitchAvailability(true);
    }
}

void CharacterAttackController::AnimationHandlerOnOnAttackStarted() {
    // The clip's start event can arrive after a strong hit has already ended the attack; the parts
    // must not become live then, as no finish would follow to switch them off.
    if (!_currentAttack || !_isAttacking) return;
    if (CharacterRagdollController* ragdoll = _character->CharacterRagdoll())
        ragdoll->SwitchPartsAvailability(_currentAttack->AttackPartType, true);
    if (FaceController* face = _character->FaceController()) face->RefreshFace(FaceType::Attack);
}

void CharacterAttackController::AnimationHandlerOnOnAttackFinished() { FinishCurrentAttack(true); }

// The order matters. The striking parts are switched off first, while _currentAttack still names
// the attack that made them live; ChooseRandomAttack then replaces it. restorePose is false for a
// strong hit and for a fire while limp, so the pose is not written over a body that is going down.
void CharacterAttackController::FinishCurrentAttack(bool restorePose) {
    CharacterRagdollController* ragdoll = _character ? _character->CharacterRagdoll() : nullptr;
    if (ragdoll && _currentAttack) ragdoll->SwitchPartsAvailability(_currentAttack->AttackPartType, false);
    if (CharacterAnimatorController* animator = CharacterCombat::AnimatorController(_character)) animator->SwitchAvailability(false);
    if (ragdoll && restorePose && !ragdoll->IsRagdollActive()) ragdoll->SwitchAvailability(true, true);
    ChooseRandomAttack();
    _isFirstHit = false;
    _isAttacking = false;
    CanAttack = true;
    // A Hit face stays as it is, so the end of an attack broken off by a blow does not wipe the
    // reaction to that blow.
    if (FaceController* face = _character ? _character->FaceController() : nullptr)
        if (face->CurrentFaceType() != FaceType::Hit) face->RefreshFace(FaceType::Idle);
    // Raised last, so a listener finds the next attack chosen and CanAttack true, and may fire
    // again from within its handler.
    _onAttackFinished.Invoke();
}

void CharacterAttackController::HealthComponentOnOnDamage(const DamageInfo& info) {
    if (!_isAttacking) return;
    // The limit is inclusive: with a MinForce of 60 a hit of strength 60 ends the attack and one
    // of 59 lets it go on, unless the fighter is limp already.
    if (info.Strength() >= _character->MinForce() || IsLimp()) FinishCurrentAttack(false);
}

void CharacterAttackController::CharacterBaseOnOnRifleWeaponChanged(bool isRifle) { SwitchAttacks(isRifle); }

void CharacterAttackController::CollisionControllerOnOnCharacterCollide(const engine::Collision& collision, CharacterPartEntity* struckPart) {
    if (_isFirstHit || !_currentAttack || !struckPart) return;
    CharacterBase* struck = struckPart->Owner();
    // Touching the fighter's own parts, or a fighter without health, returns before the hit is
    // marked as used, so the same swing can still land elsewhere.
    if (!struck || struck == _character || !struck->HealthComponent()) return;
    // Marked before TryDamage, so a hit that the other fighter's health refuses uses up the attack
    // too.
    _isFirstHit = true;

    const DamageInfo& hitTemplate = _currentAttack->DamageTemplate(_character->CharacterTeam() == CharacterTeam::Player);
    // The force varies by a percentage either way: a Force of 50 with PercentageRandomForce 20
    // gives a spread of 10, so the hit is drawn between 40 and 60. Damage is not varied.
    float spread = hitTemplate.Force * static_cast<float>(_currentAttack->PercentageRandomForce) / 100.0f;
    DamageInfo info;
    info.Force = engine::Random::Default().Range(hitTemplate.Force - spread, hitTemplate.Force + spread);
    info.Damage = hitTemplate.Damage;
    info.ForceMultiplier = hitTemplate.ForceMultiplier;
    // The push follows the attacker's facing, not the direction of the contact.
    info.ForceDirection = _character->CurrentForward();
    if (collision.contacts.empty()) {
        engine::Log::Error("Fighter " + GetSceneObject()->GetName() + ": a hit collision carries no contact point; the struck part's position is used");
        info.HitPoint = struckPart->GetTransform()->GetPosition();
    } else {
        info.HitPoint = collision.contacts.front().point;
    }
    info.DamagedRigidbody = struckPart->Rigidbody();
    if (!struck->HealthComponent()->TryDamage(info)) return;
    // Layered by strength against the level's knock-out strength (a fist's ordinary punch about 0.6..0.9).
    IDuelLevel* level = _character->DuelLevel();
    // Without a level, or with a MinForce of 0, 60 stands in and keeps the division valid. For
    // example, force 50 with multiplier 1 against 60 gives about 0.83, enough for the slap layer
    // but not for the crunch.
    float knockOut = level && level->MinForce() > 0 ? level->MinForce() : 60.0f;
    ImpactSounds::Play(_hitSound, info.Force * info.ForceMultiplier / knockOut);
}
