#pragma once
// A fighter's health. Every change of CurrentHealth raises OnHealthChanged,
// then OnDamage with the last accepted hit, then OnKilled when the value is
// at or below 0. Health is not clamped and may go negative. A dead fighter
// refuses further hits.
#include "combat/characters/DamageInfo.h"
#include "core/utils/Event.h"

#include "engine/core/Component.h"
#include "engine/data/Reflect.h"
#include "engine/math/Color.h"
#include "engine/mobile/HapticImpactType.h"

class CharacterBase;

class HealthComponent : public engine::Component {
    ENGINE_TYPE(HealthComponent, engine::Component)
public:
    /// Full health of the designer; 10 takes about five punches.
    float _startHealth = 10;
    CharacterBase* _character = nullptr;
    /// Game seconds the Hit face stays on.
    float _damageDuration = 0.5f;
    /// Percent chance of blood that sticks to a wounded part (below half health).
    int _drippingBloodEffectEnablePercentage = 20;
    /// Vibration of every accepted hit.
    engine::HapticImpactType _hitFeedBack = engine::HapticImpactType::Medium;
    /// The struck part's flash: real seconds (0: none) and the light added to
    /// its colours at knock-out strength (weaker hits light it less).
    float _hitFlashDuration = 0.09f;
    engine::Color _hitFlashEmission{0.85f, 0.8f, 0.7f, 1};

    EventSource<const DamageInfo&>& OnDamage() { return _onDamage; }
    EventSource<float>& OnHealthChanged() { return _onHealthChanged; }
    EventSource<>& OnKilled() { return _onKilled; }

    const DamageInfo& LastDamageInfo() const { return _lastDamageInfo; }
    bool IsAlive() const { return _currentHealth > 0; }
    float StartHealth() const { return _startHealth; }
    /// Full health of this match; a value at or below 0 stands for _startHealth.
    float CurrentStartHealth() const { return _currentStartHealth; }
    void SetCurrentStartHealth(float value) { _currentStartHealth = value; }
    float CurrentHealth() const { return _currentHealth; }
    /// Stores the value and raises OnHealthChanged, OnDamage and (at or below 0) OnKilled.
    void SetCurrentHealth(float value);

    /// Full health; raises the events once (with an all-zero hit).
    void Initialize();
    void Dispose() {}
    /// False, with no effect, when the fighter is already dead. Otherwise
    /// takes the damage, pushes the struck part, spawns the effects and sets
    /// the face; a killing hit also kills the ragdoll.
    bool TryDamage(const DamageInfo& info);
    /// A hit of exactly the remaining health with no blow (death zones).
    void ForceKill();

    static void Reflect(engine::Reflector<HealthComponent>& r);

private:
    void SpawnEffects(const DamageInfo& info);

    Event<const DamageInfo&> _onDamage;
    Event<float> _onHealthChanged;
    Event<> _onKilled;
    DamageInfo _lastDamageInfo;
    float _currentHealth = 0;
    float _currentStartHealth = -1;
};
