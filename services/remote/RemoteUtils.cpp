#include "services/remote/RemoteUtils.h"

#include "engine/data/ReadContext.h"
#include "engine/json/JsonText.h"

#include <nlohmann/json.hpp>

bool RemoteUtils::ReadJson(std::string_view text, const engine::TypeInfo& type, void* out, const std::string& source) {
    const std::string where = "Remote settings from " + source;
    try {
        // Text from the network: depth-limited, so a hostile document cannot
        // overflow the stack when its values are copied below.
        std::string error;
        auto parsed = engine::JsonText::Parse(text, &error);
        if (!parsed) {
            engine::Log::Error(where + ": not JSON (" + error + "); using the default value");
            return false;
        }
        const nlohmann::json& document = *parsed;
        if (!document.is_object()) {
            engine::Log::Error(where + ": expected a JSON object; using the default value");
            return false;
        }
        // A service may add fields of its own; only the known ones are read.
        nlohmann::json known = nlohmann::json::object();
        for (const engine::FieldInfo& field : type.fields)
            if (auto it = document.find(field.name); it != document.end()) known[field.name] = *it;
        engine::ReadContext context(where);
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
