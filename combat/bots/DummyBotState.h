#pragma once
// The state the bot is created in: it does nothing and lets go at once.
#include "combat/bots/BotStateBase.h"

class DummyBotState : public BotStateBase {
public:
    explicit DummyBotState(BotStateTransition* transition) : BotStateBase(transition) { _canExit = true; }
    ::BotState BotState() const override { return ::BotState::None; }
    bool TryEntry() override { return false; }
};
