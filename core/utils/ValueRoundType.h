#pragma once
// How a fractional value becomes a whole number.
#include "engine/data/Reflect.h"

enum class ValueRoundType { Round = 0, RoundUp = 1, RoundDown = 2 };

ENGINE_ENUM(ValueRoundType, Round, RoundUp, RoundDown)
