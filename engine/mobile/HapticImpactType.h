#pragma once
// The kinds of vibration the haptics service plays.
#include "engine/data/Reflect.h"

namespace engine {

enum class HapticImpactType { None, Light, Medium, Heavy, Selection, Success, Warning, Failure };

const char* ToString(HapticImpactType type);

} // namespace engine

ENGINE_ENUM(engine::HapticImpactType, None, Light, Medium, Heavy, Selection, Success, Warning, Failure)
