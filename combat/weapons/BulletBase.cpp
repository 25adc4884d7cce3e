/*
 * Flies a projectile and turns its contacts into damage. Initialize activates it and starts the
 * countdown; from then on Update's ray, OnTriggerEnter and the countdown act on the same _isActive
 * and _isDestroyed flags. Ray hits and trigger touches on a fighter's part meet in Damage, while a
 * ray hit and the countdown both end in DestroyBullet, which lets only its first call through.
 */
#include "combat/weapons/BulletBase.h"

#include "combat/characters/CharacterBase.h"
#include "combat/characters/CharacterPartEntity.h"
#include "combat/characters/HealthComponent.h"
#include "combat/weapons/CombatLevel.h"
#include "core/pools/EffectsManager.h"
#include "core/utils/LayerUtills.h"
#include "core/utils/LayersNames.h"
#include "media/sound/SoundManager.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

#include <algorithm>

ENGINE_REGISTER(BulletBase)

void BulletBase::Reflect(engine::Reflector<BulletBase>& r) {
    r.Field("_damageInfo", &BulletBase::_damageInfo)
        .Field("_speed", &BulletBase::_speed)
        .Field("_raycastDistance", &BulletBase::_raycastDistance)
        .Field("_destroyDelay", &BulletBase::_destroyDelay)
        .Field("_hitLayers", &BulletBase::_hitLayers)
        .Field("_hitEffect", &BulletBase::_hitEffect)
        .Field("_hitSound", &BulletBase::_hitSound);
}

namespace {
engine::Routine Lifetime(BulletBase* bullet, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    bullet->DestroyBullet();
}
} // namespace

unsigned BulletBase::HitLayerMask() const { return LayerUtills::GetLayerMask(_hitLayers); }

void BulletBase::Initialize() {
    _isActive = true;
    StartLifetime();
}

void BulletBase::StartLifetime() {
    // A repeated call restarts the countdown; an older routine left running would end the
    // projectile too early.
    if (_destroyRoutine) StopRoutine(_destroyRoutine);
    _destroyRoutine = StartRoutine(Lifetime(this, _destroyDelay));
}

void BulletBase::Update() {
    if (!_isActive) return;
    engine::Transform* t = GetTransform();
    glm::vec3 position = t->GetPosition();
    glm::vec3 forward = t->Forward();
    // At 30 m/s a 0.02 s frame travels 0.6 m, so a 0.2 m ray is stretched to 0.6 m; a 0.005 s
    // frame travels 0.15 m and keeps the 0.2 m ray.
    float travel = _speed * engine::Time::DeltaTime();
    // The ray covers this frame's whole move, so a slow frame cannot carry
    // the projectile past a fighter between two casts.
    float reach = std::max(_raycastDistance, travel);
    // Trigger colliders are ignored, so pick-ups and other trigger volumes do not stop the flight.
    if (engine::Physics::Raycast(position, forward, _hit, reach, HitLayerMask(), engine::QueryTriggerInteraction::Ignore)) {
        engine::SceneObject* object = _hit.transform ? _hit.transform->GetSceneObject() : nullptr;
        if (object && object->GetLayer() == LayerUtills::GetLayer(LayersNames::Ragdoll))
            if (auto* part = object->GetComponent<CharacterPartEntity>()) Damage(part, _hit.point);
        // Breakable props join here once they exist; any other hit just ends the flight.
        PlayHitSound();
        DestroyBullet();
        // The step is skipped after a hit, so the transform stays where the cast began.
        return;
    }
    t->SetPosition(position + forward * travel);
}

void BulletBase::OnTriggerEnter(engine::Collider& other) {
    if (!_isActive) return;
    engine::SceneObject* object = other.GetSceneObject();
    if (!LayerUtills::Contains(HitLayerMask(), object->GetLayer())) return;
    // The layer must be in _hitLayers and also be Ragdoll; touching anything else neither sounds
    // nor ends the projectile.
    if (object->GetLayer() != LayerUtills::GetLayer(LayersNames::Ragdoll)) return;
    auto* part = object->GetComponent<CharacterPartEntity>();
    if (!part) return;
    Damage(part, other.ClosestPoint(GetTransform()->GetPosition()));
    PlayHitSound();
}

void BulletBase::Damage(CharacterPartEntity* part, const glm::vec3& point) {
    CharacterBase* character = part->Owner();
    if (!character || !character->HealthComponent()) return;
    // A fresh DamageInfo is filled for each hit, so the template in _damageInfo stays unchanged
    // while direction, point and struck body come from this contact.
    DamageInfo info;
    info.Force = _damageInfo.Force;
    info.Damage = _damageInfo.Damage;
    info.ForceMultiplier = _damageInfo.ForceMultiplier;
    info.ForceDirection = GetTransform()->Forward();
    info.HitPoint = point;
    info.DamagedRigidbody = part->Rigidbody();
    character->HealthComponent()->TryDamage(info);
}

void BulletBase::PlayHitSound() {
    if (!CombatLevel::IsFinished(this)) SoundManager::Instance()->PlaySfx(_hitSound);
}

void BulletBase::DestroyBullet() {
    if (_isDestroyed) return;
    // Set before the effect and Dispose, so a call that comes back here meanwhile returns at once.
    _isDestroyed = true;
    if (_hitEffect.HasSource()) EffectsUtils::Spawn(_hitEffect, GetTransform());
    // Dispose clears _isActive, so an Update or trigger event that still arrives does nothing.
    Dispose();
    engine::Destroy(GetSceneObject());
}
