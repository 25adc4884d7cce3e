/*
 * Welds a weapon to its wielder and takes it off the controller again, both through
 * WeaponController; while that is null, no joint is made and Dispose does nothing.
 */
#include "combat/weapons/WeaponBase.h"

#include "combat/weapons/CharacterWeaponController.h"
#include "combat/weapons/CombatLevel.h"

#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"

ENGINE_REGISTER(WeaponBase)

void WeaponBase::Reflect(engine::Reflector<WeaponBase>& r) {
    r.Field("_rigidbody", &WeaponBase::_rigidbody).Field("_weaponType", &WeaponBase::_weaponType);
}

void WeaponBase::Initialize() {
    _isAnimationMove = WeaponSettings && WeaponSettings->Animation;
    if (!_rigidbody) _rigidbody = GetComponent<engine::Rigidbody>();
    // An existing joint ends it here, so a repeated Initialize does not weld twice.
    if (_joint || !WeaponController || !WeaponController->ForeArmRigidbody()) return;
    _joint = GetSceneObject()->AddComponent<engine::FixedJoint>();
    _joint->SetConnectedBody(WeaponController->ForeArmRigidbody());
}

void WeaponBase::Dispose() {
    // Only the weapon still current is removed, so disposing an old one leaves its replacement in
    // hand.
    if (WeaponController && WeaponController->CurrentWeapon() == this) WeaponController->RemoveCurrentWeapon();
}

bool WeaponBase::IsLevelFinished() const { return CombatLevel::IsFinished(this); }
