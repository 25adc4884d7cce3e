#pragma once
#include "engine/data/Reflect.h"

#include <cstdint>

/// Which side a fighter is on.
enum class CharacterTeam : int32_t { None = 0, Enemy = 1, Player = 2 };
ENGINE_ENUM(CharacterTeam, None, Enemy, Player)
