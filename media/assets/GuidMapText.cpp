// Reading the map's text, kept apart from finding and caching the file so
// that the reader can be exercised on its own.
#include "media/assets/GuidMapper.h"

#include "engine/log/Log.h"

std::unordered_map<std::string, std::string> GuidMapper::ParseText(std::string_view text, std::string_view file) {
    std::unordered_map<std::string, std::string> map;
    size_t start = 0;
    int lineNumber = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        std::string line(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) {
            if (line.size() <= static_cast<size_t>(GuidLength)) {
                engine::Log::Error("GuidMapper.Error " + std::string(file) + ":" + std::to_string(lineNumber) +
                                   ": line too short for a guid and a path");
            } else {
                std::string guid = line.substr(0, GuidLength);
                if (map.count(guid))
                    engine::Log::Error("GuidMapper.Error " + std::string(file) + ":" + std::to_string(lineNumber) +
                                       ": repeated guid " + guid);
                else
                    map.emplace(guid, line.substr(GuidLength));
            }
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return map;
}
