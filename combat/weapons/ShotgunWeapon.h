#pragma once
// A shotgun: from the moment it is taken it fires by itself every
// _reloadDelay game seconds along its muzzle, whatever its holder does,
// until it is disposed. Each shot is a projectile (normally a buckshot that
// splits into pellets).
#include "combat/weapons/BulletBase.h"
#include "combat/weapons/WeaponBase.h"

#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/data/Template.h"
#include "engine/mobile/HapticImpactType.h"

#include <memory>
#include <string>

namespace engine {
class Transform;
}

class ShotgunWeapon : public WeaponBase {
    ENGINE_TYPE(ShotgunWeapon, WeaponBase)
public:
    /// Object template carrying a BulletBase (a BuckShot).
    std::shared_ptr<engine::Template> _bulletTemplate;
    /// At the muzzle; shots leave along its forward.
    engine::Transform* _spawnBulletPoint = nullptr;
    /// Game seconds between shots (1..3).
    float _reloadDelay = 2;
    engine::HapticImpactType _shotFeedBack = engine::HapticImpactType::Medium;
    std::string _shotSound;

    /// The last projectile fired (it may be gone already).
    BulletBase* CurrentBullet() const { return _currentBullet.Get(); }
    int ShotsFired() const { return _shotsFired; }

    void Initialize() override;
    void Dispose() override;
    void OnDestroy() override;
    void Shot();

    static void Reflect(engine::Reflector<ShotgunWeapon>& r);

private:
    void ScheduleShot();
    void CancelShot();

    engine::RoutineHandle _reloadRoutine;
    engine::ObjectRef<BulletBase> _currentBullet;
    int _shotsFired = 0;
};
