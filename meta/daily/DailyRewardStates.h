#pragma once
#include "engine/data/Reflect.h"

/// How one day of the daily reward page looks.
enum class DailyRewardStates { Received = 0, CurrentReceive = 1, NotReceived = 2 };
ENGINE_ENUM(DailyRewardStates, Received, CurrentReceive, NotReceived)
