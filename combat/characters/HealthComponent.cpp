/*
 * Carries a hit through to its results: health and events first, then the push and effects, then
 * the face and, on a kill, the ragdoll, and last the vibration. Listeners run inside the health
 * change, so they act before the body is pushed. Forced kills take the same path without a struck
 * body, which skips push and effects.
 */
#include "combat/characters/HealthComponent.h"

#include "combat/characters/CharacterBase.h"
#include "combat/characters/FaceController.h"
#include "combat/characters/HitFlash.h"
#include "combat/ragdoll/CharacterRagdollController.h"
#include "core/pools/EffectComponents.h"
#include "core/pools/EffectsManager.h"

#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/mobile/Haptics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"

#include <algorithm>

ENGINE_REGISTER(HealthComponent)

void HealthComponent::Reflect(engine::Reflector<HealthComponent>& r) {
    r.Field("_startHealth", &HealthComponent::_startHealth)
        .Field("_character", &HealthComponent::_character)
        .Field("_damageDuration", &HealthComponent::_damageDuration)
        .Field("_drippingBloodEffectEnablePercentage", &HealthComponent::_drippingBloodEffectEnablePercentage)
        .Field("_hitFeedBack", &HealthComponent::_hitFeedBack)
        .Field("_hitFlashDuration", &HealthComponent::_hitFlashDuration)
        .Field("_hitFlashEmission", &HealthComponent::_hitFlashEmission);
}

void HealthComponent::SetCurrentHealth(float value) {
    // Stored before the events, so a listener that asks for the health sees the new value.
    _currentHealth = value;
    _onHealthChanged.Invoke(value);
    _onDamage.Invoke(_lastDamageInfo);
    if (value <= 0) _onKilled.Invoke();
}

void HealthComponent::Initialize() {
    // The field starts at -1, so the designer's value fills in unless a positive one was set
    // beforehand.
    if (_currentStartHealth <= 0) _currentStartHealth = _startHealth;
    SetCurrentHealth(_currentStartHealth);
}

bool HealthComponent::TryDamage(const DamageInfo& info) {
    // Written as a negation so that a NaN health is refused too.
    if (!(_currentHealth > 0)) return false;
    // Must come before the health change, which hands this hit to the OnDamage listeners.
    _lastDamageInfo = info;
    // The death sequence of the owner runs inside this set when it kills.
    SetCurrentHealth(_currentHealth - info.Damage);
    CharacterRagdollController* ragdoll = _character ? _character->CharacterRagdoll() : nullptr;
    if (info.DamagedRigidbody) {
        // The direction's length scales the push: Force 40 with multiplier 2 gives 80 N*s along a
        // unit vector, 160 along one of length 2.
        glm::vec3 impulse = info.ForceDirection * info.Strength();
        if (ragdoll) ragdoll->AddForce(info.DamagedRigidbody, impulse);
        else info.DamagedRigidbody->AddForce(impulse, engine::ForceMode::Impulse);
        SpawnEffects(info);
    }
    FaceController* face = _character ? _character->FaceController() : nullptr;
    if (IsAlive()) {
        if (face) face->RefreshFace(FaceType::Hit, _damageDuration);
    } else {
        if (ragdoll) ragdoll->Kill();
        if (face) face->RefreshFace(FaceType::Death);
    }
    engine::Haptics::Play(_hitFeedBack);
    return true;
}

void HealthComponent::ForceKill() {
    DamageInfo kill;
    // Subtracting the health from itself leaves exactly 0, which counts as dead. On a fighter
    // already dead, TryDamage refuses the hit.
    kill.Damage = _currentHealth;
    TryDamage(kill);
}

void HealthComponent::SpawnEffects(const DamageInfo& info) {
    if (!_character) return;
    // Health is already reduced here, so a killing blow counts as strong however weak it was.
    bool strong = info.Strength() >= _character->MinForce() || !IsAlive();
    if (_hitFlashDuration > 0) {
        // With MinForce 50, strength 40 gives 0.8 of the light, and strength 10 gives 0.2, raised
        // to 0.3. A MinForce not above 0 takes full light and avoids the division.
        float share = strong || !(_character->MinForce() > 0) ? 1.0f : std::clamp(info.Strength() / _character->MinForce(), 0.3f, 1.0f);
        engine::Color light(_hitFlashEmission.r * share, _hitFlashEmission.g * share, _hitFlashEmission.b * share, 1);
        HitFlash::Play(info.DamagedRigidbody->GetSceneObject()->GetComponent<engine::Renderer>(), light, _hitFlashDuration);
    }
    if (EffectSpawner* spawner = strong ? _character->BloodEffect() : _character->HitEffect())
        if (auto effect = EffectsUtils::Spawn(*spawner)) effect->Effect()->GetTransform()->SetPosition(info.HitPoint);
    EffectSpawner* dripping = _character->DrippingBloodEffect();
    // Measured against the designer's health, not this match's: with 10, the drip needs less than
    // 5 left.
    if (dripping && _currentHealth < _startHealth * 0.5f &&
        engine::Random::Default().Range(0, 100) < _drippingBloodEffectEnablePercentage) {
        if (auto effect = EffectsUtils::Spawn(*dripping)) {
            // It sticks to the wound and moves with the part.
            engine::Transform* blood = effect->Effect()->GetTransform();
            blood->SetParent(info.DamagedRigidbody->GetTransform());
            blood->SetPosition(info.HitPoint);
        }
    }
}
