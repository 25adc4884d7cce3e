#pragma once
#include "engine/data/Reflect.h"

#include <cstdint>

/// The one global state the game is in.
enum class GameState : int32_t { None = 0, Menu = 1, Game = 2, Shop = 3, Loading = 4, LevelsScreen = 5, Finish = 6, Guns = 7 };
ENGINE_ENUM(GameState, None, Menu, Game, Shop, Loading, LevelsScreen, Finish, Guns)

const char* ToString(GameState state);
