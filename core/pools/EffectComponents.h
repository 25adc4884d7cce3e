#pragma once
// Small components of effects: a spawner that can pre-fill its pool, a list
// of particle systems to replay, a container of particle systems, and a
// one-off "completion" effect.
#include "core/pools/EffectSpawnInfo.h"
#include "core/pools/PoolInitializeInfo.h"

#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"

#include <vector>

class EffectSpawner : public engine::Component {
    ENGINE_TYPE(EffectSpawner, engine::Component)
public:
    EffectSpawnInfo info;
    PoolInitializeInfo poolInitializeInfo;
    const EffectSpawnInfo& Info() const { return info; }
    void Awake() override;
    static void Reflect(engine::Reflector<EffectSpawner>& r);
};

class Effect : public engine::Component {
    ENGINE_TYPE(Effect, engine::Component)
public:
    std::vector<engine::ParticleSystem*> particleSystems;
    /// Stops each system, then plays it with its children.
    void Replay();
    /// The active particle systems of the object and its descendants.
    void ReloadParticleSystems();
    static void Reflect(engine::Reflector<Effect>& r);
};

class ParticleContainer : public engine::Component {
    ENGINE_TYPE(ParticleContainer, engine::Component)
public:
    std::vector<engine::ParticleSystem*> _particles;
    const std::vector<engine::ParticleSystem*>& Particles() const { return _particles; }
    /// Fills the list from the object and its descendants.
    void Reset();
    static void Reflect(engine::Reflector<ParticleContainer>& r);
};

class CompleteParticles : public engine::Component {
    ENGINE_TYPE(CompleteParticles, engine::Component)
public:
    /// The most recently created one.
    static CompleteParticles* Instance();
    engine::ParticleSystem* particle = nullptr;
    void Awake() override;
    void OnDestroy() override;
    void SetActiveParticles(bool isEnable);
    static void Reflect(engine::Reflector<CompleteParticles>& r);
};
