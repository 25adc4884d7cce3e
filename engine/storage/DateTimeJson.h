#pragma once
// Lets records that hold a DateTime go through nlohmann::json (and so through
// SaveStore::Save<T>/Load<T>): written as the ISO-8601 text of DateTime::ToString.
#include "engine/calendar/DateTime.h"

#include <nlohmann/json.hpp>

namespace engine {

inline void to_json(nlohmann::json& j, const DateTime& value) { j = value.ToString(); }

inline void from_json(const nlohmann::json& j, DateTime& value) {
    if (j.is_string())
        if (auto parsed = DateTime::Parse(j.get_ref<const std::string&>())) {
            value = *parsed;
            return;
        }
    throw nlohmann::json::other_error::create(501, "expected an ISO-8601 date, found " + j.dump(), &j);
}

} // namespace engine
