#pragma once
#include "engine/data/Reflect.h"

#include <cstdint>

/// The bot's states; only None, Attack and Moving have a state object.
enum class BotState : int32_t { None = 0, Falling = 1, Attack = 2, RecoveryAfterDamageAttack = 3, Moving = 4, Finish = 5 };
ENGINE_ENUM(BotState, None, Falling, Attack, RecoveryAfterDamageAttack, Moving, Finish)
