#pragma once
// Finds a fighter's combat components (attack, collisions, animation,
// distance, weapon, bot), which sit on the fighter's root object next to
// its CharacterBase, and forwards the hub calls that reach them.
#include <memory>

class BotStateTransition;
class CharacterAnimatorController;
class CharacterAttackController;
class CharacterBase;
class CharacterCollisionController;
class CharacterWeaponController;
class MoveController;
class WeaponSettings;

class CharacterCombat {
public:
    static CharacterAttackController* AttackController(const CharacterBase* character);
    static CharacterCollisionController* CollisionController(const CharacterBase* character);
    static CharacterAnimatorController* AnimatorController(const CharacterBase* character);
    static MoveController* MoveControllerOf(const CharacterBase* character);
    static CharacterWeaponController* WeaponController(const CharacterBase* character);
    static BotStateTransition* Bot(const CharacterBase* character);

    /// Makes two fighters each other's opponents: each looks at the other and
    /// keeps its distance to the other's move target.
    static void PairOpponents(CharacterBase* a, CharacterBase* b);

    /// Takes up the weapon; false when one is held already (or the fighter has no weapon controller).
    static bool SetWeapon(CharacterBase* character, const std::shared_ptr<WeaponSettings>& settings);
};
