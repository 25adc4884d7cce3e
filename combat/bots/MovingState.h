#pragma once
#include "engine/data/Reflect.h"

#include <cstdint>

/// A phase of the bot's moving state.
enum class MovingState : int32_t { None = 0, Forward = 1, Back = 2, Idle = 3 };
ENGINE_ENUM(MovingState, None, Forward, Back, Idle)
