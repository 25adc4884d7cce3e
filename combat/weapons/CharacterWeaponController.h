#pragma once
// The weapon a fighter holds, welded to its forearm. A fighter starts
// bare-handed, takes the first weapon it touches and keeps it to the end of
// the match; a rifle switches it to the rifle pose and rifle attacks.
#include "engine/core/Component.h"
#include "engine/data/Reflect.h"

#include <memory>

class CharacterBase;
class WeaponBase;
class WeaponSettings;
namespace engine {
class ConfigurableJoint;
class Rigidbody;
class Transform;
}

class CharacterWeaponController : public engine::Component {
    ENGINE_TYPE(CharacterWeaponController, engine::Component)
public:
    CharacterBase* _character = nullptr;
    /// Parent of a new weapon (the forearm, so the weapon moves with it).
    engine::Transform* _weaponRoot = nullptr;
    /// A new weapon takes this transform's local position and rotation (a point in the hand).
    engine::Transform* _spawnWeaponPoint = nullptr;
    engine::Rigidbody* _foreArmRigidbody = nullptr;
    engine::Rigidbody* _armRigidbody = nullptr;
    engine::ConfigurableJoint* _armJoint = nullptr;
    engine::ConfigurableJoint* _foreArmJoint = nullptr;

    bool IsWeapon() const { return _currentWeapon != nullptr; }
    bool IsRifleWeapon() const;
    WeaponBase* CurrentWeapon() const { return _currentWeapon; }
    engine::ConfigurableJoint* ArmJoint() const { return _armJoint; }
    engine::ConfigurableJoint* ForeArmJoint() const { return _foreArmJoint; }
    engine::Rigidbody* ForeArmRigidbody() const { return _foreArmRigidbody; }
    engine::Rigidbody* ArmRigidbody() const { return _armRigidbody; }

    virtual void Initialize() {}
    /// With a weapon held: the animator off and the weapon disposed.
    virtual void Dispose();
    /// False when a weapon is held already (or the settings make none).
    bool SetWeapon(const std::shared_ptr<WeaponSettings>& settings);
    /// Forgets the held weapon; its object stays.
    void RemoveCurrentWeapon() { _currentWeapon = nullptr; }

    static void Reflect(engine::Reflector<CharacterWeaponController>& r);

private:
    WeaponBase* _currentWeapon = nullptr;
};
