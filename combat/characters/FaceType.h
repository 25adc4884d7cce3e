#pragma once
#include "engine/data/Reflect.h"

#include <cstdint>

/// A facial expression. Stun exists for designers; no behaviour picks it.
enum class FaceType : int32_t { None = 0, Idle = 1, Stun = 2, Hit = 3, Attack = 4, Death = 5, Win = 6 };
ENGINE_ENUM(FaceType, None, Idle, Stun, Hit, Attack, Death, Win)
