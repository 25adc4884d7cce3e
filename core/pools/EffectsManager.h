#pragma once
// Particle effects from their pools: placed, played, and given back after
// their lifetime.
#include "core/bootstrap/SingletonBehaviour.h"
#include "core/pools/EffectSpawnInfo.h"

#include "engine/core/Routine.h"

#include <memory>

class ParticleContainer;
class EffectSpawner;

class SpawnedEffect {
public:
    SpawnedEffect(engine::ParticleSystem* effect, const EffectSpawnInfo& info);
    engine::ParticleSystem* Effect() const { return _effect; }
    ParticleContainer* GetParticleContainer() const { return _particleContainer; }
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
    engine::ParticleSystem* _effect;
    ParticleContainer* _particleContainer = nullptr;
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
