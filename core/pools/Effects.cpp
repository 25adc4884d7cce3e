/*
 * Plays particle effects on pooled objects and gives them back afterwards. PlayEffect chooses a
 * pose, takes a copy from PoolManager, wraps it in a SpawnedEffect and, if the info asks for it,
 * schedules the return through DelayManager before playing. ReturnNow and DestroyPermanently both
 * cancel a pending return and set _isDestroyed, which turns later return requests into no-ops. The
 * components at the end supply spawn settings, lists of particle systems and access to the latest
 * completion effect.
 */
#include "core/bootstrap/GameContainer.h"
#include "core/pools/EffectComponents.h"
#include "core/pools/EffectsManager.h"
#include "core/pools/PoolManager.h"
#include "core/time/DelayManager.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflect.h"
#include "engine/data/Template.h"
#include "engine/render/ParticleSystem.h"

ENGINE_REGISTER(EffectSpawner)
ENGINE_REGISTER(Effect)
ENGINE_REGISTER(ParticleContainer)
ENGINE_REGISTER(CompleteParticles)
ENGINE_REGISTER(EffectsManager)

void EffectSpawnInfo::Reflect(engine::Reflector<EffectSpawnInfo>& r) {
    r.Field("SourceEffect", &EffectSpawnInfo::SourceEffect)
        .Field("SourceEffectTemplate", &EffectSpawnInfo::SourceEffectTemplate)
        .Field("UseSourceTransform", &EffectSpawnInfo::UseSourceTransform)
        .Field("ShouldAutoDestroy", &EffectSpawnInfo::ShouldAutoDestroy)
        .Field("LifeTime", &EffectSpawnInfo::LifeTime)
        .Field("IsUnscaled", &EffectSpawnInfo::IsUnscaled);
}

// ---------------------------------------------------------------- SpawnedEffect

SpawnedEffect::SpawnedEffect(engine::ParticleSystem* effect, const EffectSpawnInfo& info) : _effect(effect), _spawnInfo(info) {
    if (effect) _particleContainer = engine::ObjectRef<ParticleContainer>(effect->GetComponent<ParticleContainer>());
}

void SpawnedEffect::CancelDestroy() {
    // HasInstance keeps a mere cancellation from creating a DelayManager, for instance after a
    // runtime reset has dropped it.
    if (_destroyRoutine && DelayManager::HasInstance()) DelayManager::Instance()->StopExecuter(_destroyRoutine);
    _destroyRoutine = {};
}

void SpawnedEffect::ReturnNow() {
    if (_isDestroyed) return;
    CancelDestroy();
    // Set even when the effect object is already gone, in which case there is nothing to hand to
    // the pool. The flag means that this handle is finished, not that the object was deleted.
    _isDestroyed = true;
    if (auto* effect = _effect.Get()) PoolManager::Instance()->ReturnToPool(effect->GetSceneObject());
}

void SpawnedEffect::DestroyEffect(float delay, bool shouldStopEffect) {
    if (_isDestroyed) return;
    if (auto* effect = _effect.Get(); shouldStopEffect && effect) effect->Stop(true);
    // At most one return is pending per effect: a new delay replaces the old one, whether it is
    // shorter or longer.
    CancelDestroy();
    std::weak_ptr<SpawnedEffect> weak = _self;
    auto done = [weak] {
        if (auto self = weak.lock()) {
            // Cleared first because this routine is the one now running; otherwise ReturnNow would
            // ask DelayManager to stop it from inside its own callback.
            self->_destroyRoutine = {};
            self->ReturnNow();
        }
    };
    // Keep the effect alive until its return even if the caller drops it.
    auto keep = _self.lock();
    auto call = [keep, done] { done(); };
    DelayManager* delays = DelayManager::Instance();
    _destroyRoutine = _spawnInfo.IsUnscaled ? delays->ExecuteInTimeUnscaled(delay, call) : delays->ExecuteInTime(delay, call);
}

// ---------------------------------------------------------------- EffectsManager

engine::Transform* EffectsManager::DefaultTransform() {
    engine::Transform* root = GameContainer::Instance()->DefaultSpawnObjectsRoot();
    return root ? root : GetTransform();
}

std::shared_ptr<SpawnedEffect> EffectsManager::PlayEffect(const EffectSpawnInfo& info, engine::Transform* spawnTransform) {
    if (!info.HasSource()) {
        engine::Log::Warning("Can't find effect");
        return nullptr;
    }
    engine::ParticleSystem* source = info.SourceEffect;
    // Stays null for a template, which has no place in the scene.
    engine::Transform* sourceTransform = source ? source->GetTransform() : nullptr;
    // A source with a parent is a marker in the scene; else the spawn point
    // decides, and without one the source's own pose does.
    engine::Transform* reference = sourceTransform && sourceTransform->GetParent() ? sourceTransform
                                   : spawnTransform                               ? spawnTransform
                                                                                  : sourceTransform;
    // With neither a source nor a spawn point the effect appears at the world origin, unrotated;
    // glm::quat takes w first, so (1, 0, 0, 0) is the identity.
    glm::vec3 position = reference ? reference->GetPosition() : glm::vec3(0);
    glm::quat rotation = reference ? reference->GetRotation() : glm::quat(1, 0, 0, 0);
    // The copy becomes a sibling of the reference, not its child, so it does not follow a spawn
    // point that moves on its own.
    engine::Transform* parent = reference ? reference->GetParent() : nullptr;
    PoolManager* pools = PoolManager::Instance();
    // A scene source wins when both kinds are set. The template can be dereferenced in the other
    // branch because HasSource has already ruled out both being empty.
    engine::SceneObject* copy = source ? pools->GetFromPool(*source->GetSceneObject(), position, rotation, parent)
                                       : pools->GetFromPool(*info.SourceEffectTemplate, position, rotation, parent);
    engine::ParticleSystem* system = copy ? copy->GetComponent<engine::ParticleSystem>() : nullptr;
    if (!system) {
        engine::Log::Warning("Can't find effect");
        // A copy without a particle system on its own object cannot be played, so it goes back
        // instead of staying in the scene.
        if (copy) pools->ReturnToPool(copy);
        return nullptr;
    }
    auto spawned = std::make_shared<SpawnedEffect>(system, info);
    // Must come before DestroyEffect, which builds its callback from _self; with an empty _self
    // the timer would fire and return nothing.
    spawned->_self = spawned;
    // With ShouldAutoDestroy off no timer is started, and the effect stays out of the pool until
    // the caller returns or destroys it.
    if (info.ShouldAutoDestroy) spawned->DestroyEffect(info.LifeTime, false);
    copy->SetActive(true);
    system->Play(true);
    if (!info.UseSourceTransform) {
        glm::vec3 scale = sourceTransform ? sourceTransform->GetLossyScale() : glm::vec3(1);
        copy->GetTransform()->SetLocalScale(scale);
        copy->GetTransform()->SetParent(DefaultTransform(), true);
    }
    return spawned;
}

void EffectsManager::DestroyEffect(const std::shared_ptr<SpawnedEffect>& effect) {
    if (effect) effect->ReturnNow();
}

void EffectsManager::DestroyPermanently(const std::shared_ptr<SpawnedEffect>& effect) {
    if (!effect) return;
    // The timer is stopped and the flag set before the object goes, so no later call on this
    // handle can send it to the pool.
    effect->CancelDestroy();
    effect->_isDestroyed = true;
    // The object may already have disappeared with its level, hence the check.
    if (engine::Object::IsAlive(effect->Effect())) engine::Destroy(effect->Effect()->GetSceneObject());
}

std::shared_ptr<SpawnedEffect> EffectsUtils::Spawn(const EffectSpawner& spawner) {
    // The spawner's own transform is only the spawn point: PlayEffect ignores it when the source
    // effect has a parent.
    return EffectsManager::Instance()->PlayEffect(spawner.Info(), spawner.GetTransform());
}
std::shared_ptr<SpawnedEffect> EffectsUtils::Spawn(const EffectSpawnInfo& info, engine::Transform* spawnTransform) {
    return EffectsManager::Instance()->PlayEffect(info, spawnTransform);
}

// ---------------------------------------------------------------- components

void EffectSpawner::Reflect(engine::Reflector<EffectSpawner>& r) {
    r.Field("info", &EffectSpawner::info).Field("poolInitializeInfo", &EffectSpawner::poolInitializeInfo);
}

void EffectSpawner::Awake() {
    // Pre-filling works from a scene source only; a spawner with just a template leaves its pool
    // untouched here.
    if (!info.SourceEffect) return;
    engine::SceneObject* source = info.SourceEffect->GetSceneObject();
    // A parented source serves as a marker, so it is hidden and only its copies are seen.
    // PlayEffect still reads its pose and activates the copy itself.
    if (source->GetTransform()->GetParent()) source->SetActive(false);
    // Replaces whatever pool object was configured, so that the pool filled is for the effect this
    // spawner plays.
    poolInitializeInfo.PoolObject = source;
    PoolUtils::Initialize(poolInitializeInfo);
}

void Effect::Reflect(engine::Reflector<Effect>& r) { r.Field("particleSystems", &Effect::particleSystems); }

void Effect::Replay() {
    // The list can hold empty entries or systems destroyed since it was filled; these are skipped.
    for (engine::ParticleSystem* p : particleSystems)
        if (engine::Object::IsAlive(p)) {
            p->Stop(true);
            p->Play(true);
        }
}

void Effect::ReloadParticleSystems() { particleSystems = GetComponentsInChildren<engine::ParticleSystem>(false); }

void ParticleContainer::Reflect(engine::Reflector<ParticleContainer>& r) { r.Field("_particles", &ParticleContainer::_particles); }
// Unlike Effect's reload, this passes true and so takes in inactive systems too.
void ParticleContainer::Reset() { _particles = GetComponentsInChildren<engine::ParticleSystem>(true); }

namespace {
CompleteParticles*& LatestCompleteParticles() {
    static CompleteParticles* latest = nullptr;
    // The reset listener is registered once, on first access; it clears the pointer so that a new
    // runtime does not see a component of the previous one.
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        engine::Runtime::AddResetListener([] { LatestCompleteParticles() = nullptr; });
    }
    return latest;
}
} // namespace

CompleteParticles* CompleteParticles::Instance() { return LatestCompleteParticles(); }
void CompleteParticles::Reflect(engine::Reflector<CompleteParticles>& r) { r.Field("particle", &CompleteParticles::particle); }
void CompleteParticles::Awake() { LatestCompleteParticles() = this; }
void CompleteParticles::OnDestroy() {
    // Only the latest component clears the pointer. If A awakes and then B, destroying A leaves B
    // in place, while destroying B leaves null and does not bring A back.
    if (LatestCompleteParticles() == this) LatestCompleteParticles() = nullptr;
}
void CompleteParticles::SetActiveParticles(bool isEnable) {
    if (!particle) return;
    if (isEnable) particle->Play(true);
    else particle->Stop(true);
}
