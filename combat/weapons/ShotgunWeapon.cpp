/*
 * Runs a self-repeating firing cycle on a delay timer: Initialize arms it, the timer callback
 * calls Shot, and Shot arms it again until Dispose or OnDestroy cancels it. _reloadRoutine ties
 * these together and stands for the one shot that is pending. The end of the level mutes sound and
 * vibration but does not stop the cycle.
 */
#include "combat/weapons/ShotgunWeapon.h"

#include "combat/weapons/BulletBase.h"
#include "combat/weapons/CombatLevel.h"
#include "core/time/DelayManager.h"
#include "media/sound/SoundManager.h"

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/mobile/Haptics.h"

ENGINE_REGISTER(ShotgunWeapon)

void ShotgunWeapon::Reflect(engine::Reflector<ShotgunWeapon>& r) {
    r.Field("_bulletTemplate", &ShotgunWeapon::_bulletTemplate)
        .Field("_spawnBulletPoint", &ShotgunWeapon::_spawnBulletPoint)
        .Field("_reloadDelay", &ShotgunWeapon::_reloadDelay)
        .Field("_shotFeedBack", &ShotgunWeapon::_shotFeedBack)
        .Field("_shotSound", &ShotgunWeapon::_shotSound);
}

void ShotgunWeapon::Initialize() {
    WeaponBase::Initialize();
    if (!_bulletTemplate) engine::Log::Error("Shotgun " + GetSceneObject()->GetName() + ": _bulletTemplate is not set; it will not fire");
    ScheduleShot();
}

void ShotgunWeapon::Dispose() {
    WeaponBase::Dispose();
    CancelShot();
}

// The pending callback holds a raw this, so it must not outlive the component.
void ShotgunWeapon::OnDestroy() { CancelShot(); }

// Cancelling first keeps a single timer: with a delay of 2, a direct call of Shot 1.5 s after
// Initialize moves the next shot from 2 s to 3.5 s.
void ShotgunWeapon::ScheduleShot() {
    CancelShot();
    _reloadRoutine = DelayManager::Instance()->ExecuteInTime(_reloadDelay, [this] {
        // This routine has already run, so its handle is dropped before Shot re-arms; otherwise
        // CancelShot would try to stop it.
        _reloadRoutine = {};
        Shot();
    });
}

void ShotgunWeapon::CancelShot() {
    if (_reloadRoutine && DelayManager::HasInstance()) DelayManager::Instance()->StopExecuter(_reloadRoutine);
    _reloadRoutine = {};
}

void ShotgunWeapon::Shot() {
    if (_bulletTemplate) {
        engine::Transform* muzzle = _spawnBulletPoint ? _spawnBulletPoint : GetTransform();
        engine::SceneObject* object =
            engine::Instantiate(*_bulletTemplate, muzzle->GetPosition(), muzzle->GetRotation(), CombatLevel::SpawnRoot(this));
        BulletBase* bullet = object ? object->GetComponent<BulletBase>() : nullptr;
        _currentBullet = bullet;
        if (bullet) bullet->Initialize();
        else engine::Log::Error("Shotgun " + GetSceneObject()->GetName() + ": _bulletTemplate " + _bulletTemplate->File() + " carries no BulletBase");
        ++_shotsFired;
    }
    if (!IsLevelFinished()) {
        SoundManager::Instance()->PlaySfx(_shotSound);
        engine::Haptics::Play(_shotFeedBack);
    }
    ScheduleShot();
}
