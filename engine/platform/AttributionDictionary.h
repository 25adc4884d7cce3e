#pragma once
#include <nlohmann/json.hpp>

#include <map>
#include <string>

namespace engine {

/// Conversion data as the attribution SDK's converter gives it: text keys
/// with values of any JSON kind (text, numbers, booleans, nested objects).
using AttributionDictionary = std::map<std::string, nlohmann::json>;

} // namespace engine
