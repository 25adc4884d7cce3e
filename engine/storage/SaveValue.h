#pragma once
// The kinds of value a save file holds. Each keeps its exact type on disk:
// an int32 comes back as an int32, a float bit-for-bit, a DateTime to the tick.
#include "engine/calendar/DateTime.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace engine {

using StringList = std::vector<std::string>;

/// Index order matches SaveValueKind.
using SaveValue = std::variant<int32_t, bool, float, std::string, DateTime, StringList, nlohmann::json>;

enum class SaveValueKind { Int = 0, Bool, Float, String, DateTime, StringList, Json };

inline SaveValueKind KindOf(const SaveValue& value) { return static_cast<SaveValueKind>(value.index()); }

/// The type tag written to disk: "int", "bool", "float", "string", "date", "strings", "json".
const char* SaveValueKindName(SaveValueKind kind);

} // namespace engine
