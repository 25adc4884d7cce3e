#pragma once
// The guid map shipped beside the game ("guids" in the streaming-assets
// folder): one asset per line, its 32-character guid followed directly by
// its project path. Read once per run. A content folder given to the game
// brings its own map instead: its "guids.json" ({"<project path>": "<guid>"},
// the file tools/guids.py keeps).
#include <string>
#include <string_view>
#include <unordered_map>

class GuidMapper {
public:
    static constexpr int GuidLength = 32;

    /// The file the map is read from: the streaming-assets "guids", or the
    /// content folder's "guids.json" after UseContentFolder.
    static std::string GuidsPath();
    /// Reads the map from `folder`/guids.json from now on ("" returns to the
    /// streaming-assets map); forgets the map read so far.
    static void UseContentFolder(const std::string& folder);
    /// Parses a guids.json document; entries that are not a 32-hex-digit guid
    /// and repeated guids are skipped with an error naming the file and path.
    static std::unordered_map<std::string, std::string> ParseJsonText(std::string_view text, std::string_view file);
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
