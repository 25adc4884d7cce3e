#pragma once
// Base of the held weapons. Set-up welds the weapon's body to the wielder's
// forearm with a fixed joint in the pose it was created in; disposal tells
// the weapon controller the weapon is gone (the object stays welded).
#include "combat/weapons/WeaponSettings.h"
#include "combat/weapons/WeaponType.h"

#include "engine/core/Component.h"
#include "engine/data/Reflect.h"

#include <memory>

class CharacterBase;
class CharacterWeaponController;
namespace engine {
class Collider;
class FixedJoint;
class Rigidbody;
}

class WeaponBase : public engine::Component {
    ENGINE_TYPE(WeaponBase, engine::Component)
public:
    engine::Rigidbody* _rigidbody = nullptr;
    ::WeaponType _weaponType = ::WeaponType::Manual;

    ::WeaponType WeaponType() const { return _weaponType; }
    engine::FixedJoint* Joint() const { return _joint; }
    bool IsAnimationMove() const { return _isAnimationMove; }

    // Set by the weapon controller before Initialize.
    CharacterBase* Character = nullptr;
    CharacterWeaponController* WeaponController = nullptr;
    std::shared_ptr<::WeaponSettings> WeaponSettings;

    virtual void Initialize();
    virtual void Dispose();
    void Update() override {}
    void OnTriggerEnter(engine::Collider& other) override {}

    static void Reflect(engine::Reflector<WeaponBase>& r);

protected:
    /// The current level is over (no more sounds or vibrations).
    bool IsLevelFinished() const;

private:
    bool _isAnimationMove = false;
    engine::FixedJoint* _joint = nullptr;
};
