#pragma once
// A knife: its blade (a trigger collider on the knife's body) wounds the
// first opponent part it enters, then rests for _damageDelay before it can
// wound again. It cuts whether or not its wielder is attacking.
#include "combat/characters/DamageInfo.h"
#include "combat/weapons/WeaponBase.h"

#include "engine/core/Routine.h"

#include <string>

class KnifeWeapon : public WeaponBase {
    ENGINE_TYPE(KnifeWeapon, WeaponBase)
public:
    /// Hit template: Force, Damage and ForceMultiplier are used.
    DamageInfo _damageInfo;
    /// Game seconds between two wounds (0.3..1).
    float _damageDelay = 0.5f;
    std::string _hitSound;

    bool IsActive() const { return _isActive; }

    void Initialize() override;
    void Dispose() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnDestroy() override;

    static void Reflect(engine::Reflector<KnifeWeapon>& r);

private:
    void CancelRearm();

    bool _isActive = false;
    engine::RoutineHandle _damageDelayRoutine;
};
