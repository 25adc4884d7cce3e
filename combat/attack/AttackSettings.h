#pragma once
// One melee attack (designer data): the clip played on the ragdoll, when it
// starts, which parts strike and the hit they deal.
//   {"type": "AttackSettings", "fields": {"Clip": "Animation/Attacks/Clips/JabRight",
//     "SpeedAnimation": 1, "AttackDistance": 0.75, "AttackPartType": ["LowArmR", "HandR"],
//     "PlayerDamageInfo": {"Force": 30, "Damage": 1.5, "ForceMultiplier": 1}, ...}}
#include "combat/characters/CharacterPartType.h"
#include "combat/characters/DamageInfo.h"

#include "engine/animation/AnimationClip.h"
#include "engine/data/Asset.h"
#include "engine/data/Reflect.h"

#include <cstdint>
#include <memory>

class AttackSettings : public engine::Asset {
    ENGINE_TYPE(AttackSettings, engine::Asset)
public:
    /// Kept for designers; nothing reads it.
    bool ShouldLockApr = false;
    /// Played in the animator's "Attack" slot; it calls StartAttack and FinishAttack.
    std::shared_ptr<engine::AnimationClip> Clip;
    /// Playback speed of the clip (1 = as authored).
    float SpeedAnimation = 1;
    /// Torso-to-torso distance (m) under which the attack starts by itself; 0.6..0.9 for fists.
    float AttackDistance = 0.75f;
    /// The parts that strike while the attack is live.
    CharacterPartType AttackPartType = CharacterPartType::None;
    /// Hit templates (Force, Damage, ForceMultiplier) for a Player attacker and for any other.
    DamageInfo PlayerDamageInfo;
    DamageInfo EnemyDamageInfo;
    /// Spread of the hit force, percent of Force either way (0 exact, 100 from 0 to twice).
    int32_t PercentageRandomForce = 0;

    /// The template for an attacker of the given side.
    const DamageInfo& DamageTemplate(bool isPlayer) const { return isPlayer ? PlayerDamageInfo : EnemyDamageInfo; }

    static void Reflect(engine::Reflector<AttackSettings>& r);
};
