/*
 * Finds the guid map's file, reads it on the first lookup and answers from memory afterwards.
 * GuidToAssetPath and GuidMap both call Parse first, so callers needn't prepare anything. Changing
 * the content folder, Reset or a runtime reset empties the map, and the next lookup reads it
 * again.
 */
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
        // The listener replaces the state but not the content folder, which outlasts a runtime
        // reset.
        engine::Runtime::AddResetListener([] { Map() = MapState{}; });
    }
    return state;
}
} // namespace

namespace {
std::string& ContentFolder() {
    static std::string folder;
    return folder;
}

} // namespace

std::string GuidMapper::GuidsPath() {
    if (!ContentFolder().empty()) return (std::filesystem::path(ContentFolder()) / "guids.json").string();
    return (std::filesystem::path(engine::Application::StreamingAssetsPath()) / "guids").string();
}

void GuidMapper::UseContentFolder(const std::string& folder) {
    ContentFolder() = folder;
    Reset();
}

void GuidMapper::Parse() {
    MapState& state = Map();
    if (state.parsed) return;
    // Marked before reading, so a file that can't be opened costs one attempt and every lookup
    // then finds nothing.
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
    state.map = ContentFolder().empty() ? ParseText(buffer.str(), path) : ParseJsonText(buffer.str(), path);
}

std::string GuidMapper::GuidToAssetPath(std::string_view guid) {
    Parse();
    auto it = Map().map.find(std::string(guid));
    return it == Map().map.end() ? std::string() : it->second;
}

// The reference stays valid, but a reset empties the map behind it.
const std::unordered_map<std::string, std::string>& GuidMapper::GuidMap() {
    Parse();
    return Map().map;
}

void GuidMapper::Reset() { Map() = MapState{}; }
