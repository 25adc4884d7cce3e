#pragma once
// The grade of a stopped fatality indicator.
#include "engine/data/Reflect.h"

#include <cstdint>

enum class SuccessfulActionType : int32_t { None = 0, Perfect = 1, Medium = 2, Bad = 3 };

/// "None", "Perfect", "Medium", "Bad".
const char* ToString(SuccessfulActionType type);

ENGINE_ENUM(SuccessfulActionType, None, Perfect, Medium, Bad)
