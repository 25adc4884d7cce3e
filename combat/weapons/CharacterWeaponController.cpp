/*
 * Puts a weapon in a fighter's hand and sets the fighter up for it. SetWeapon instantiates the
 * template under _weaponRoot, links the weapon to the fighter, initializes it and then switches
 * pose and animation. _currentWeapon is the shared state: while it is set, SetWeapon refuses
 * another weapon, and Dispose has work to do.
 */
#include "combat/weapons/CharacterWeaponController.h"

#include "combat/bots/CharacterCombat.h"
#include "combat/attack/CharacterAnimatorController.h"
#include "combat/characters/CharacterBase.h"
#include "combat/weapons/WeaponBase.h"
#include "combat/weapons/WeaponSettings.h"

#include "engine/core/Transform.h"
#include "engine/data/Template.h"
#include "engine/log/Log.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"

ENGINE_REGISTER(CharacterWeaponController)

void CharacterWeaponController::Reflect(engine::Reflector<CharacterWeaponController>& r) {
    r.Field("_character", &CharacterWeaponController::_character)
        .Field("_weaponRoot", &CharacterWeaponController::_weaponRoot)
        .Field("_spawnWeaponPoint", &CharacterWeaponController::_spawnWeaponPoint)
        .Field("_foreArmRigidbody", &CharacterWeaponController::_foreArmRigidbody)
        .Field("_armRigidbody", &CharacterWeaponController::_armRigidbody)
        .Field("_armJoint", &CharacterWeaponController::_armJoint)
        .Field("_foreArmJoint", &CharacterWeaponController::_foreArmJoint);
}

bool CharacterWeaponController::IsRifleWeapon() const { return _currentWeapon && _currentWeapon->WeaponType() == WeaponType::Rifle; }

bool CharacterWeaponController::SetWeapon(const std::shared_ptr<WeaponSettings>& settings) {
    // Refused without a log entry, because touching a pick-up while armed is ordinary play; broken
    // settings further down do log an error.
    if (_currentWeapon || !settings) return false;
    std::string where = "Fighter " + GetSceneObject()->GetName() + ": ";
    if (!settings->WeaponTemplate) {
        engine::Log::Error(where + "weapon " + settings->GetResourcePath() + " has no WeaponTemplate");
        return false;
    }
    // Placed before it wakes, so its body starts where it is welded.
    glm::vec3 localPosition = _spawnWeaponPoint ? _spawnWeaponPoint->GetLocalPosition() : glm::vec3(0.0f);
    glm::quat localRotation = _spawnWeaponPoint ? _spawnWeaponPoint->GetLocalRotation() : glm::quat(1, 0, 0, 0);
    // The spawn point's local pose is applied in the root's space: a local offset of (0, 0, 0.1)
    // lands 0.1 along the root's own z axis, scaled with the root. Without a root the local pose
    // is used as the world pose.
    glm::vec3 position = _weaponRoot ? _weaponRoot->TransformPoint(localPosition) : localPosition;
    glm::quat rotation = _weaponRoot ? _weaponRoot->GetRotation() * localRotation : localRotation;
    engine::SceneObject* object = engine::Instantiate(*settings->WeaponTemplate, position, rotation, _weaponRoot);
    WeaponBase* weapon = object ? object->GetComponent<WeaponBase>() : nullptr;
    if (!weapon) {
        engine::Log::Error(where + "weapon " + settings->GetResourcePath() + ": WeaponTemplate " +
                           settings->WeaponTemplate->File() + " carries no WeaponBase");
        // The useless object is removed, so a failed call leaves nothing in the hand and
        // _currentWeapon stays null.
        if (object) engine::Destroy(object);
        return false;
    }
    _currentWeapon = weapon;
    // The links are set before Initialize because a weapon may act from then on: KnifeWeapon
    // becomes active there and needs Character to tell opponents from its own team.
    weapon->Character = _character;
    weapon->WeaponController = this;
    weapon->WeaponSettings = settings;
    weapon->Initialize();
    if (weapon->WeaponType() == WeaponType::Rifle && _character) _character->SwitchRifle(true);
    if (settings->Animation)
        if (CharacterAnimatorController* animator = CharacterCombat::AnimatorController(_character)) {
            animator->SetAnimation(settings->Animation);
            // A weapon without a loop animation gets its animation set, but the animator is not
            // switched on here.
            if (settings->IsLoopAnimation) animator->SwitchAvailability(true);
        }
    return true;
}

void CharacterWeaponController::Dispose() {
    if (!_currentWeapon) return;
    if (CharacterAnimatorController* animator = CharacterCombat::AnimatorController(_character)) animator->SwitchAvailability(false);
    // This method does not clear _currentWeapon itself; RemoveCurrentWeapon does that.
    _currentWeapon->Dispose();
}
