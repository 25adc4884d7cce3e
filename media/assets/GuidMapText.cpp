// Reading the map's text (the shipped line format and a content folder's
// JSON), kept apart from finding and caching the file so that the readers
// can be exercised on their own.
#include "media/assets/GuidMapper.h"

#include "engine/json/JsonText.h"
#include "engine/log/Log.h"

namespace {
// Accepts exactly GuidLength characters of 0-9 and a-f. "AB" in place of "ab" fails, which keeps
// one spelling per guid for the exact-text lookups.
bool IsGuid(const std::string& text) {
    if (text.size() != static_cast<size_t>(GuidMapper::GuidLength)) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

} // namespace

std::unordered_map<std::string, std::string> GuidMapper::ParseJsonText(std::string_view text, std::string_view file) {
    std::unordered_map<std::string, std::string> map;
    std::string error;
    const auto parsed = engine::JsonText::Parse(text, &error);
    // A failed parse becomes a null JSON value, which isn't an object, so bad syntax and a wrong
    // top-level type such as an array share the error below and give an empty map.
    const nlohmann::json doc = parsed ? *parsed : nlohmann::json();
    if (!doc.is_object()) {
        engine::Log::Error("GuidMapper.Error " + std::string(file) + ": expected a JSON object of \"<project path>\": \"<guid>\"");
        return map;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        // The type test must come first, since get<std::string>() throws on a value that isn't a
        // string. One bad entry is skipped and the rest are still read.
        if (!it.value().is_string() || !IsGuid(it.value().get<std::string>())) {
            engine::Log::Error("GuidMapper.Error " + std::string(file) + ": " + it.key() + ": expected a 32-hex-digit guid");
            continue;
        }
        std::string guid = it.value().get<std::string>();
        // Key and value swap places here: {"a.asset": guid} is stored as guid to "a.asset". A
        // second path with the same guid is reported and dropped.
        if (!map.emplace(guid, it.key()).second)
            engine::Log::Error("GuidMapper.Error " + std::string(file) + ": " + it.key() + ": repeated guid " + guid);
    }
    return map;
}

std::unordered_map<std::string, std::string> GuidMapper::ParseText(std::string_view text, std::string_view file) {
    std::unordered_map<std::string, std::string> map;
    size_t start = 0;
    int lineNumber = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        // For a last line without a newline the count is npos, which takes the rest of the text.
        std::string line(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        ++lineNumber;
        // Drops the carriage return of Windows line ends, which would otherwise become the last
        // character of the path.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) {
            if (line.size() <= static_cast<size_t>(GuidLength)) {
                engine::Log::Error("GuidMapper.Error " + std::string(file) + ":" + std::to_string(lineNumber) +
                                   ": line too short for a guid and a path");
            } else {
                std::string guid = line.substr(0, GuidLength);
                // The first line with a guid wins; later ones don't replace its path.
                if (map.count(guid))
                    engine::Log::Error("GuidMapper.Error " + std::string(file) + ":" + std::to_string(lineNumber) +
                                       ": repeated guid " + guid);
                else
                    map.emplace(guid, line.substr(GuidLength));
            }
        }
        // Leaves before end + 1 is computed, because npos + 1 wraps to 0 and would start the text
        // over.
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return map;
}
