#pragma once
// What a card offers: an upgrade for coins, nothing yet (too dear), nothing
// ever again (last level), or an upgrade for a rewarded advert.
#include "engine/data/Reflect.h"

enum class IdleCardStates { Unlocked = 0, Locked = 1, LockedMax = 2, ADS = 3 };
ENGINE_ENUM(IdleCardStates, Unlocked, Locked, LockedMax, ADS)
