/*
 * Reads a downloaded text into a reflected struct in steps: parse, check for an object, pick the
 * known fields, read them by type. Each failure is logged with its source and returned as false,
 * so Parse can hand out the fallback.
 */
#include "services/remote/RemoteUtils.h"

#include "engine/data/ReadContext.h"

#include <nlohmann/json.hpp>

bool RemoteUtils::ReadJson(std::string_view text, const engine::TypeInfo& type, void* out, const std::string& source) {
    const std::string where = "Remote settings from " + source;
    try {
        // The last argument turns parse exceptions off; bad text comes back as a discarded value.
        nlohmann::json document = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
        if (document.is_discarded()) {
            engine::Log::Error(where + ": not JSON; using the default value");
            return false;
        }
        if (!document.is_object()) {
            engine::Log::Error(where + ": expected a JSON object; using the default value");
            return false;
        }
        // A service may add fields of its own; only the known ones are read.
        nlohmann::json known = nlohmann::json::object();
        for (const engine::FieldInfo& field : type.fields)
            if (auto it = document.find(field.name); it != document.end()) known[field.name] = *it;
        engine::ReadContext context(where);
        // The output may be partly written when this fails, so callers must not use it after
        // false.
        if (!engine::ReadFieldsRaw(out, type, known, context) || context.ErrorCount() > 0) {
            engine::Log::Error(where + ": wrong shape; using the default value");
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error(where + ": " + e.what() + "; using the default value");
        return false;
    }
}
