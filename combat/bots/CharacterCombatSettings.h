#pragma once
// What a fighter fights with, for fighters whose template does not carry the
// combat components yet: the arena fits them from this (designer data).
//   {"type": "CharacterCombatSettings", "fields": {
//     "_attacks": ["Animation/Attacks/Settings/JabRight", ...], "_hitSound": "hit_1",
//     "_animatorController": "Animation/Controllers/Fighter",
//     "_foreArmPart": "LowerArmR", "_weaponPointPosition": [0, -0.3, 0]}}
#include "combat/attack/AttackSettings.h"
#include "combat/characters/EnemySettings.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/data/Asset.h"
#include "engine/data/Reflect.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <string>
#include <vector>

class CharacterCombatSettings : public engine::Asset {
    ENGINE_TYPE(CharacterCombatSettings, engine::Asset)
public:
    std::vector<std::shared_ptr<AttackSettings>> _attacks;
    std::vector<std::shared_ptr<AttackSettings>> _rifleWeaponAttacks;
    std::string _hitSound;
    /// A controller with an "Attack" state playing the "Attack" slot at "SpeedAnimation".
    std::shared_ptr<engine::RuntimeAnimatorController> _animatorController;
    std::shared_ptr<engine::AnimationClip> _winDanceAnimation;
    /// Names of the fighter's parts that hold a weapon (child objects of the fighter).
    std::string _foreArmPart = "LowerArmR";
    std::string _armPart = "UpperArmR";
    /// Pose of a held weapon in the forearm's space (m, rotation).
    glm::vec3 _weaponPointPosition{0, -0.3f, 0};
    glm::quat _weaponPointRotation{1, 0, 0, 0};
    /// The part an opponent measures its distance to.
    std::string _moveTargetPart = "Torso";
    /// When set, a bot with these settings drives the fighter (a player-side
    /// fighter too); empty leaves an enemy to its own settings.
    std::shared_ptr<EnemySettings> _botSettings;

    static void Reflect(engine::Reflector<CharacterCombatSettings>& r);
};
