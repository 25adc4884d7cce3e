#include "engine/storage/SaveFileCodec.h"

#include "engine/json/JsonText.h"

#include <charconv>
#include <cstring>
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
        // Short forms like 3.4028235e+38 lie a little past FLT_MAX yet round to
        // it; only from the midpoint to the next power of two on is it infinity.
        constexpr double kFloatLimit = 0x1.ffffffp+127;
        const double d = v.get<double>();
        if (!std::isfinite(d) || std::fabs(d) >= kFloatLimit) return std::nullopt;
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

// The shortest text that reads back as the same float: the float's own
// shortest form when it survives the double the reader parses into, else the
// double's (which always does).
void AppendFloat(std::string& out, float f) {
    if (!std::isfinite(f)) {
        out += std::isnan(f) ? "\"NaN\"" : f > 0 ? "\"Infinity\"" : "\"-Infinity\"";
        return;
    }
    char buffer[64];
    auto written = std::to_chars(buffer, buffer + sizeof buffer, f);
    double back = 0;
    std::from_chars(buffer, written.ptr, back);
    const float roundTrip = float(back);
    if (std::memcmp(&f, &roundTrip, sizeof f) != 0)
        written = std::to_chars(buffer, buffer + sizeof buffer, double(f));
    std::string_view number(buffer, size_t(written.ptr - buffer));
    out += number;
    // Keep it a JSON float so a hand editor sees the kind ("3.0", not "3").
    if (number.find_first_of(".e") == std::string_view::npos) out += ".0";
}

void AppendValue(std::string& out, const SaveValue& value) {
    switch (KindOf(value)) {
    case SaveValueKind::Int: out += std::to_string(std::get<int32_t>(value)); break;
    case SaveValueKind::Bool: out += std::get<bool>(value) ? "true" : "false"; break;
    case SaveValueKind::Float: AppendFloat(out, std::get<float>(value)); break;
    case SaveValueKind::String: out += JsonText::Write(json(std::get<std::string>(value))); break;
    case SaveValueKind::DateTime:
        out += '"';
        out += std::get<DateTime>(value).ToString();
        out += '"';
        break;
    case SaveValueKind::StringList: out += JsonText::Write(json(std::get<StringList>(value))); break;
    case SaveValueKind::Json: out += JsonText::Write(std::get<json>(value)); break;
    }
}

json ToEntry(const SaveValue& value) {
    json entry = json::object();
    entry["type"] = SaveValueKindName(KindOf(value));
    entry["value"] = std::visit(EntryEncoder{}, value);
    return entry;
}
} // namespace

std::optional<json> SaveFileCodec::EncodeValue(const SaveValue& value, std::string* problem) {
    if (const auto* j = std::get_if<json>(&value); j && JsonText::Depth(*j) > MaxValueDepth) {
        // Written, it would make the whole file unreadable on the next start.
        *problem = "the value nests deeper than " + std::to_string(MaxValueDepth) + " levels";
        return std::nullopt;
    }
    json entry = ToEntry(value);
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
        *problem = "a \"" + tag + "\" entry needs " + expected + ", found " + JsonText::Write(v);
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
    // Written by hand rather than through a json tree: a save rewrites the
    // whole file, and this is several times faster. One line per key also
    // keeps files easy to read and to diff.
    try {
        std::string text = "{\n\t\"format\": " + JsonText::Write(json(format)) + ",\n\t\"version\": " +
                           std::to_string(Version) + ",\n\t\"values\": {";
        bool first = true;
        auto line = [&](const std::string& key, std::string_view body) {
            text += first ? "\n\t\t" : ",\n\t\t";
            first = false;
            text += JsonText::Write(json(key));
            text += ": ";
            text += body;
        };
        std::string body;
        for (const auto& [key, value] : values) {
            body = "{\"type\": \"";
            body += SaveValueKindName(KindOf(value));
            body += "\", \"value\": ";
            AppendValue(body, value);
            body += '}';
            line(key, body);
        }
        if (unreadable.is_object())
            for (const auto& [key, entry] : unreadable.items()) line(key, JsonText::Write(entry));
        text += first ? "}\n}\n" : "\n\t}\n}\n";
        return text;
    } catch (const json::exception&) {
        // Only text that skipped EncodeValue gets here; never write it.
        return {};
    }
}

DecodedSaveFile SaveFileCodec::Decode(std::string_view format, std::string_view text) {
    DecodedSaveFile result;
    auto corrupt = [&](std::string why) {
        result.status = DecodedSaveFile::Status::Corrupt;
        result.problem = std::move(why);
        return std::move(result);
    };
    if (text.empty()) return corrupt("the file is empty");
    std::string error;
    JsonReadOptions options;
    options.maxDepth = MaxFileDepth;
    auto parsed = JsonText::Parse(text, &error, options);
    if (!parsed) return corrupt(error);
    json file = std::move(*parsed);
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
