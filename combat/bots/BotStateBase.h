#pragma once
// One state of the bot's state machine (a plain object owned by the
// transition component). Entering clears CanExit; the state says when it
// lets the machine move on.
#include "combat/bots/BotState.h"

class BotStateTransition;
class CharacterBase;
class EnemyImplementation;
class EnemySettings;

class BotStateBase {
public:
    explicit BotStateBase(BotStateTransition* transition) : _transition(transition) {}
    virtual ~BotStateBase() = default;

    virtual ::BotState BotState() const = 0;
    virtual bool CanExit() const { return _canExit; }
    virtual void SetCanExit(bool canExit) { _canExit = canExit; }
    virtual bool TryEntry() = 0;
    virtual void StateEntry() { SetCanExit(false); }
    virtual void StateExit() {}
    /// Every frame while current, with the scaled frame time (s).
    virtual void UpdateState(float deltaTime) {}

    EnemyImplementation* Enemy() const;
    /// The fighter the bot drives.
    CharacterBase* Character() const;
    const ::EnemySettings* EnemySettings() const;

protected:
    BotStateTransition* _transition;
    bool _canExit = false;
};
