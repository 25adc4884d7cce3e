#pragma once
#include "engine/data/Reflect.h"

#include <cstdint>

/// Manual: a blade that wounds on contact (knife). Rifle: fires by itself (shotgun).
enum class WeaponType : int32_t { Manual = 0, Rifle = 1 };
ENGINE_ENUM(WeaponType, Manual, Rifle)
