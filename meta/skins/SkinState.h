#pragma once
#include "engine/data/Reflect.h"

/// Where a skin stands for the player: not owned, owned, worn.
enum class SkinState : int32_t {
    Locked = 0,
    Unlocked = 1,
    Used = 2,
};

ENGINE_ENUM(SkinState, Locked, Unlocked, Used)
