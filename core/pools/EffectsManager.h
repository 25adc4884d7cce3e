#pragma once
// Particle effects from their pools: placed, played, and given back after
// their lifetime.
#include "core/bootstrap/SingletonBehaviour.h"
#include "core/pools/EffectComponents.h"
#include "core/pools/EffectSpawnInfo.h"

#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/render/ParticleSystem.h"

#include <memory>

class EffectSpawner;

class SpawnedEffect {
public:
    SpawnedEffect(engine::ParticleSystem* effect, const EffectSpawnInfo& info);
    /// Nullptr once the effect object is gone (e.g. its level was unloaded).
    engine::ParticleSystem* Effect() const { return _effect.Get(); }
    ParticleContainer* GetParticleContainer() const { return _particleContainer.Get(); }
    bool IsDestroyed() const { return _isDestroyed; }

    void DestroyEffectImmediate(bool shouldStopEffect) { DestroyEffect(0, shouldStopEffect); }
    void DestroyEffect(bool shouldStopEffect) { DestroyEffect(_spawnInfo.LifeTime, shouldStopEffect); }
    /// Replaces any pending return with one after `delay` seconds (real time
    /// when IsUnscaled); 0 still waits for the next frame.
    void DestroyEffect(float delay, bool shouldStopEffect);
    void CancelDestroy();
    /// Back to the pool now (once).
    void ReturnNow();

private:
    // Weak: a pending return may outlive the level that owned the effect.
    engine::ObjectRef<engine::ParticleSystem> _effect;
    engine::ObjectRef<ParticleContainer> _particleContainer;
    engine::RoutineHandle _destroyRoutine;
    EffectSpawnInfo _spawnInfo;
    bool _isDestroyed = false;
    std::weak_ptr<SpawnedEffect> _self;
    friend class EffectsManager;
};

class EffectsManager : public SingletonBehaviour<EffectsManager> {
    ENGINE_TYPE(EffectsManager, SingletonBehaviour<EffectsManager>)
public:
    /// The level's spawn root, or the manager's own transform without a level.
    engine::Transform* DefaultTransform();
    /// Nullptr (with the warning "Can't find effect") when the info has no source.
    std::shared_ptr<SpawnedEffect> PlayEffect(const EffectSpawnInfo& info, engine::Transform* spawnTransform);
    void DestroyEffect(const std::shared_ptr<SpawnedEffect>& effect);
    static void DestroyPermanently(const std::shared_ptr<SpawnedEffect>& effect);
};

class EffectsUtils {
public:
    static std::shared_ptr<SpawnedEffect> Spawn(const EffectSpawner& spawner);
    static std::shared_ptr<SpawnedEffect> Spawn(const EffectSpawnInfo& info, engine::Transform* spawnTransform);
};
