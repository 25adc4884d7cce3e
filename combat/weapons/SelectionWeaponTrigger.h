#pragma once
// A weapon pick-up: shows the model of the weapon it gives, and the first
// fighter (of either team) that touches it while bare-handed takes the
// weapon; the pick-up then disappears. An armed fighter leaves it alone.
#include "combat/weapons/TriggerBase.h"
#include "combat/weapons/WeaponSettings.h"
#include "core/pools/EffectSpawnInfo.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

class SelectionWeaponTrigger : public TriggerBase {
    ENGINE_TYPE(SelectionWeaponTrigger, TriggerBase)
public:
    /// A weapon placed by the designer (spawned on the first frame); may be empty.
    std::shared_ptr<WeaponSettings> _weaponSettings;
    EffectSpawnInfo _selectionEffect;
    EffectSpawnInfo _spawnEffect;
    /// One is played at random when the weapon is taken.
    std::vector<std::string> _selectSounds;

    const std::shared_ptr<WeaponSettings>& CurrentWeaponSettings() const { return _currentWeaponSettings; }
    engine::SceneObject* CurrentModel() const { return _currentModelTemplate; }

    void Start() override;
    /// Offers this weapon and shows its model; empty settings are ignored.
    void Spawn(const std::shared_ptr<WeaponSettings>& settings);
    void AnyCharacterTrigger(CharacterBase* character) override;

    static void Reflect(engine::Reflector<SelectionWeaponTrigger>& r);

private:
    engine::SceneObject* _currentModelTemplate = nullptr;
    std::shared_ptr<WeaponSettings> _currentWeaponSettings;
};
