#include "media/assets/GuidMapper.h"

#include "engine/app/Application.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {
struct MapState {
    std::unordered_map<std::string, std::string> map;
    bool parsed = false;
};
MapState& Map() {
    static MapState state;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        engine::Runtime::AddResetListener([] { Map() = MapState{}; });
    }
    return state;
}
} // namespace

std::string GuidMapper::GuidsPath() {
    return (std::filesystem::path(engine::Application::StreamingAssetsPath()) / "guids").string();
}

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

void GuidMapper::Parse() {
    MapState& state = Map();
    if (state.parsed) return;
    state.parsed = true;
    std::string path = GuidsPath();
    // The packaged file is read straight from disk; a phone build unpacks it first.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::Log::Error("GuidMapper.Error can't find file : " + path);
        return;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    state.map = ParseText(buffer.str(), path);
}

std::string GuidMapper::GuidToAssetPath(std::string_view guid) {
    Parse();
    auto it = Map().map.find(std::string(guid));
    return it == Map().map.end() ? std::string() : it->second;
}

const std::unordered_map<std::string, std::string>& GuidMapper::GuidMap() {
    Parse();
    return Map().map;
}

void GuidMapper::Reset() { Map() = MapState{}; }
