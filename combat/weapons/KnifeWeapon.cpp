/*
 * Wounds opponents on blade contact and paces the wounds with a timer. Initialize arms the knife;
 * a valid contact in OnTriggerEnter deals damage, clears _isActive and schedules a DelayManager
 * callback that sets it again. Dispose and OnDestroy both cancel that callback through
 * CancelRearm.
 */
#include "combat/weapons/KnifeWeapon.h"

#include "combat/characters/CharacterBase.h"
#include "combat/characters/CharacterPartEntity.h"
#include "combat/characters/HealthComponent.h"
#include "core/time/DelayManager.h"
#include "core/utils/LayerUtills.h"
#include "core/utils/LayersNames.h"
#include "media/sound/SoundManager.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

ENGINE_REGISTER(KnifeWeapon)

void KnifeWeapon::Reflect(engine::Reflector<KnifeWeapon>& r) {
    r.Field("_damageInfo", &KnifeWeapon::_damageInfo)
        .Field("_damageDelay", &KnifeWeapon::_damageDelay)
        .Field("_hitSound", &KnifeWeapon::_hitSound);
}

void KnifeWeapon::Initialize() {
    WeaponBase::Initialize();
    _isActive = true;
}

void KnifeWeapon::Dispose() {
    WeaponBase::Dispose();
    // A pending callback would otherwise set _isActive back to true after disposal.
    CancelRearm();
    _isActive = false;
    SetEnabled(false);
}

// The callback captures this, so it must not outlive the knife.
void KnifeWeapon::OnDestroy() { CancelRearm(); }

void KnifeWeapon::CancelRearm() {
    // The manager may already be gone when objects are torn down, hence the HasInstance check.
    if (_damageDelayRoutine && DelayManager::HasInstance()) DelayManager::Instance()->StopExecuter(_damageDelayRoutine);
    _damageDelayRoutine = {};
}

void KnifeWeapon::OnTriggerEnter(engine::Collider& other) {
    if (!_isActive || !Character) return;
    engine::SceneObject* object = other.GetSceneObject();
    if (object->GetLayer() != LayerUtills::GetLayer(LayersNames::Ragdoll)) return;
    auto* part = object->GetComponent<CharacterPartEntity>();
    CharacterBase* struck = part ? part->Owner() : nullptr;
    // The team check also spares the wielder's own body. A contact that fails here does not use up
    // the knife's readiness.
    if (!struck || struck->CharacterTeam() == Character->CharacterTeam() || !struck->HealthComponent()) return;

    DamageInfo info;
    info.Force = _damageInfo.Force;
    info.Damage = _damageInfo.Damage;
    info.ForceMultiplier = _damageInfo.ForceMultiplier;
    engine::Transform* root = Character->CenterPoint();
    // The push follows the wielder's facing, since the blade's own forward swings with the arm.
    info.ForceDirection = root ? root->Forward() : GetTransform()->Forward();
    info.HitPoint = other.ClosestPoint(GetTransform()->GetPosition());
    info.DamagedRigidbody = part->Rigidbody();
    struck->HealthComponent()->TryDamage(info);

    _isActive = false;
    CancelRearm();
    _damageDelayRoutine = DelayManager::Instance()->ExecuteInTime(_damageDelay, [this] {
        _damageDelayRoutine = {};
        _isActive = true;
    });
    if (!IsLevelFinished()) SoundManager::Instance()->PlaySfx(_hitSound);
}
