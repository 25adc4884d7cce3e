#pragma once
// Fires one attack when the opponent is within MaxDistanceToEnemyForAttack
// (root to root, inclusive) and the bot holds no weapon; lets go when the
// attack has finished or the opponent has left its reach.
#include "combat/bots/BotStateBase.h"

class CharacterAttackController;

class AttackBotState : public BotStateBase {
public:
    explicit AttackBotState(BotStateTransition* transition) : BotStateBase(transition) {}

    ::BotState BotState() const override { return ::BotState::Attack; }
    bool TryEntry() override;
    void StateEntry() override;
    void StateExit() override;
    void UpdateState(float deltaTime) override;

    /// The opponent is there and within reach; remembers it as the target.
    bool HasCharacterForAttack();
    CharacterBase* TargetCharacter() const { return _targetCharacter; }

private:
    void Unsubscribe();
    void AttackControllerOnOnAttackFinished() { SetCanExit(true); }

    CharacterBase* _targetCharacter = nullptr;
    CharacterAttackController* _subscribedAttack = nullptr;
};
