#pragma once
#include "engine/data/Reflect.h"

namespace Marketing {
/// Kinds of control of the marketing menu.
enum class FeatureType { None = 0, Toggle = 1, IntField = 2, FloatField = 3, StringField = 4, Enum = 5 };
} // namespace Marketing

ENGINE_ENUM(Marketing::FeatureType, None, Toggle, IntField, FloatField, StringField, Enum)
