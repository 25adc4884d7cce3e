/*
 * Every lookup goes through Find, which asks the fighter for the component on each call and stores
 * nothing, so a caller sees the components as they are at that moment. A null character or a
 * missing component both come back as nullptr, which leaves callers one result to test.
 * PairOpponents and SetWeapon build on these lookups.
 */
#include "combat/bots/CharacterCombat.h"

#include "combat/attack/CharacterAnimatorController.h"
#include "combat/attack/CharacterAttackController.h"
#include "combat/attack/CharacterCollisionController.h"
#include "combat/bots/BotStateTransition.h"
#include "combat/bots/MoveController.h"
#include "combat/characters/CharacterBase.h"
#include "combat/ragdoll/CharacterRagdollController.h"
#include "combat/weapons/CharacterWeaponController.h"

namespace {
template <class T> T* Find(const CharacterBase* character) { return character ? character->GetComponent<T>() : nullptr; }
} // namespace

CharacterAttackController* CharacterCombat::AttackController(const CharacterBase* c) { return Find<CharacterAttackController>(c); }
CharacterCollisionController* CharacterCombat::CollisionController(const CharacterBase* c) { return Find<CharacterCollisionController>(c); }
CharacterAnimatorController* CharacterCombat::AnimatorController(const CharacterBase* c) { return Find<CharacterAnimatorController>(c); }
MoveController* CharacterCombat::MoveControllerOf(const CharacterBase* c) { return Find<MoveController>(c); }

// Both fighters must be non-null. Look targets are set for each ragdoll separately, but move
// targets are linked only when both sides have a MoveController. Target points into the other
// controller's own _moveTargetInfo, so it is valid only while that controller lives.
void CharacterCombat::PairOpponents(CharacterBase* a, CharacterBase* b) {
    if (a->CharacterRagdoll()) a->CharacterRagdoll()->LookTarget = b->CenterPoint();
    if (b->CharacterRagdoll()) b->CharacterRagdoll()->LookTarget = a->CenterPoint();
    MoveController* moveA = MoveControllerOf(a);
    MoveController* moveB = MoveControllerOf(b);
    if (moveA && moveB) {
        moveA->Target = &moveB->OwnTargetInfo();
        moveB->Target = &moveA->OwnTargetInfo();
    }
}
CharacterWeaponController* CharacterCombat::WeaponController(const CharacterBase* c) { return Find<CharacterWeaponController>(c); }
BotStateTransition* CharacterCombat::Bot(const CharacterBase* c) { return Find<BotStateTransition>(c); }

bool CharacterCombat::SetWeapon(CharacterBase* character, const std::shared_ptr<WeaponSettings>& settings) {
    CharacterWeaponController* weapons = WeaponController(character);
    return weapons && weapons->SetWeapon(settings);
}
