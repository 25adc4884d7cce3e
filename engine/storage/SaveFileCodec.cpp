#include "engine/storage/SaveFileCodec.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace engine {
namespace {
using json = nlohmann::json;

json EncodeFloat(float f) {
    if (std::isnan(f)) return "NaN";
    if (std::isinf(f)) return f > 0 ? "Infinity" : "-Infinity";
    // float -> double is exact and the JSON writer prints the shortest text
    // that reads back as the same double, so the float comes back bit-exact.
    return double(f);
}

std::optional<float> DecodeFloat(const json& v) {
    if (v.is_number_float()) {
        const double d = v.get<double>();
        if (!std::isfinite(d) || std::fabs(d) > FLT_MAX) return std::nullopt;
        return float(d);
    }
    if (v.is_number_integer()) return float(v.get<int64_t>());
    if (v.is_number_unsigned()) return float(v.get<uint64_t>());
    if (v.is_string()) {
        const auto& s = v.get_ref<const std::string&>();
        if (s == "NaN") return std::numeric_limits<float>::quiet_NaN();
        if (s == "Infinity") return std::numeric_limits<float>::infinity();
        if (s == "-Infinity") return -std::numeric_limits<float>::infinity();
    }
    return std::nullopt;
}

std::optional<int32_t> DecodeInt(const json& v) {
    if (v.is_number_integer() && !v.is_number_unsigned()) {
        const int64_t i = v.get<int64_t>();
        if (i >= std::numeric_limits<int32_t>::min() && i <= std::numeric_limits<int32_t>::max()) return int32_t(i);
    } else if (v.is_number_unsigned()) {
        const uint64_t u = v.get<uint64_t>();
        if (u <= uint64_t(std::numeric_limits<int32_t>::max())) return int32_t(u);
    }
    return std::nullopt;
}

struct EntryEncoder {
    json operator()(int32_t v) const { return v; }
    json operator()(bool v) const { return v; }
    json operator()(float v) const { return EncodeFloat(v); }
    json operator()(const std::string& v) const { return v; }
    json operator()(const DateTime& v) const { return v.ToString(); }
    json operator()(const StringList& v) const { return v; }
    json operator()(const json& v) const { return v; }
};
} // namespace

std::optional<json> SaveFileCodec::EncodeValue(const SaveValue& value, std::string* problem) {
    json entry = json::object();
    entry["type"] = SaveValueKindName(KindOf(value));
    entry["value"] = std::visit(EntryEncoder{}, value);
    try {
        // Only invalid UTF-8 makes the writer fail; find out now, not mid-file.
        (void)entry.dump();
    } catch (const json::exception&) {
        *problem = "the value holds text that is not valid UTF-8";
        return std::nullopt;
    }
    return entry;
}

std::optional<SaveValue> SaveFileCodec::DecodeValue(const json& entry, std::string* problem) {
    if (!entry.is_object()) {
        *problem = "the entry is not an object";
        return std::nullopt;
    }
    const auto type = entry.find("type");
    const auto value = entry.find("value");
    if (type == entry.end() || !type->is_string()) {
        *problem = "the entry has no \"type\"";
        return std::nullopt;
    }
    if (value == entry.end()) {
        *problem = "the entry has no \"value\"";
        return std::nullopt;
    }
    const std::string& tag = type->get_ref<const std::string&>();
    const json& v = *value;
    auto bad = [&](const char* expected) {
        *problem = "a \"" + tag + "\" entry needs " + expected + ", found " + v.dump();
        return std::nullopt;
    };
    if (tag == "int") {
        if (auto i = DecodeInt(v)) return SaveValue(*i);
        return bad("an integer in the int32 range");
    }
    if (tag == "bool") {
        if (v.is_boolean()) return SaveValue(v.get<bool>());
        return bad("true or false");
    }
    if (tag == "float") {
        if (auto f = DecodeFloat(v)) return SaveValue(*f);
        return bad("a number in the float range, \"NaN\", \"Infinity\" or \"-Infinity\"");
    }
    if (tag == "string") {
        if (v.is_string()) return SaveValue(v.get<std::string>());
        return bad("a string");
    }
    if (tag == "date") {
        if (v.is_string())
            if (auto d = DateTime::Parse(v.get_ref<const std::string&>())) return SaveValue(*d);
        return bad("an ISO-8601 date string");
    }
    if (tag == "strings") {
        if (v.is_array()) {
            StringList list;
            list.reserve(v.size());
            for (const auto& item : v) {
                if (!item.is_string()) return bad("an array of strings");
                list.push_back(item.get<std::string>());
            }
            return SaveValue(std::move(list));
        }
        return bad("an array of strings");
    }
    if (tag == "json") return SaveValue(v);
    *problem = "unknown type \"" + tag + "\"";
    return std::nullopt;
}

std::string SaveFileCodec::Encode(std::string_view format, const SaveValueMap& values, const json& unreadable) {
    json file = json::object();
    file["format"] = format;
    file["version"] = Version;
    json& out = file["values"] = unreadable.is_object() ? unreadable : json::object();
    std::string ignored;
    for (const auto& [key, value] : values)
        if (auto entry = EncodeValue(value, &ignored)) out[key] = std::move(*entry);
    std::string text = file.dump(1, '\t');
    text += '\n';
    return text;
}

DecodedSaveFile SaveFileCodec::Decode(std::string_view format, std::string_view text) {
    DecodedSaveFile result;
    auto corrupt = [&](std::string why) {
        result.status = DecodedSaveFile::Status::Corrupt;
        result.problem = std::move(why);
        return std::move(result);
    };
    if (text.empty()) return corrupt("the file is empty");
    json file;
    try {
        file = json::parse(text);
    } catch (const json::parse_error& e) {
        return corrupt(e.what());
    }
    if (!file.is_object()) return corrupt("the top level is not an object");
    const auto formatField = file.find("format");
    if (formatField == file.end() || !formatField->is_string()) return corrupt("there is no \"format\" field");
    if (formatField->get_ref<const std::string&>() != format) {
        result.status = DecodedSaveFile::Status::Foreign;
        result.problem = "its format is \"" + formatField->get<std::string>() + "\", not \"" + std::string(format) + "\"";
        return result;
    }
    const auto version = file.find("version");
    if (version == file.end() || !version->is_number_integer() || version->get<int64_t>() < 1)
        return corrupt("there is no valid \"version\" field");
    if (version->get<int64_t>() > Version) {
        result.status = DecodedSaveFile::Status::Foreign;
        result.problem = "it was written by a newer version of the game (format version " +
                         std::to_string(version->get<int64_t>()) + ")";
        return result;
    }
    const auto values = file.find("values");
    if (values == file.end() || !values->is_object()) return corrupt("there is no \"values\" object");
    for (auto& [key, entry] : values->items()) {
        std::string problem;
        if (auto value = DecodeValue(entry, &problem)) {
            result.values.emplace(key, std::move(*value));
        } else {
            result.entryProblems.push_back("key \"" + key + "\": " + problem);
            result.unreadable[key] = entry;
        }
    }
    return result;
}

} // namespace engine
