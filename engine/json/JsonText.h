#pragma once
// JSON text that crosses the game's edge: files it reads (designer data, save
// files, guid maps) and files it writes (reports, events, saves). Reading
// never throws and refuses what later code could not survive: numbers past
// the double range and nesting deeper than a limit (copies, writers and the
// object builder recurse once per level). Writing never throws either: bytes
// that are not UTF-8 become U+FFFD instead of aborting the writer.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct JsonReadOptions {
    /// Allows // and /* */ comments (designer data has them, save files do not).
    bool allowComments = false;
    /// Most arrays and objects open at once; designer data nests a few dozen deep.
    int maxDepth = 256;
};

class JsonText {
public:
    /// The parsed document, or nullopt with `error` set: what went wrong and
    /// where ("fields._gravity: number overflow parsing '1e999'").
    static std::optional<nlohmann::json> Parse(std::string_view text, std::string* error, JsonReadOptions options = {});

    /// nlohmann's dump (indent < 0: one line) with invalid UTF-8 replaced.
    static std::string Write(const nlohmann::json& value, int indent = -1);
    static std::string Write(const nlohmann::ordered_json& value, int indent = -1);

    /// How many arrays and objects are open at the deepest point (a scalar: 0).
    static int Depth(const nlohmann::json& value);
};

} // namespace engine
