#pragma once
// The guid map shipped beside the game ("guids" in the streaming-assets
// folder): one asset per line, its 32-character guid followed directly by
// its project path. Read once per run.
#include <string>
#include <string_view>
#include <unordered_map>

class GuidMapper {
public:
    static constexpr int GuidLength = 32;

    static std::string GuidsPath();
    /// Reads the map once; a missing file is reported once and never retried.
    static void Parse();
    /// The project path of the guid, or "" when the map lacks it.
    static std::string GuidToAssetPath(std::string_view guid);
    static const std::unordered_map<std::string, std::string>& GuidMap();
    /// Parses map text; short lines and repeated guids are skipped with an error.
    static std::unordered_map<std::string, std::string> ParseText(std::string_view text, std::string_view file);
    /// Forgets the map (a new run, tests).
    static void Reset();
};
