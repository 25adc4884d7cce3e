#pragma once
// The on-disk form of a save file: UTF-8 JSON, one tagged entry per key.
//   {"format": "ragdoll-save", "version": 1,
//    "values": {"gold": {"type": "int", "value": 120}, ...}}
// Tags: int (int32), bool, float (finite numbers as JSON numbers, which
// round-trip bit-exact; "NaN", "Infinity", "-Infinity" otherwise), string,
// date (ISO-8601 to the tick), strings (array), json (any JSON value).
#include "engine/storage/SaveValue.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using SaveValueMap = std::map<std::string, SaveValue, std::less<>>;

struct DecodedSaveFile {
    enum class Status {
        Ok,
        /// Not JSON, truncated, or not shaped like a save file.
        Corrupt,
        /// A well-formed file of another format or a newer version: not ours to touch.
        Foreign,
    };
    Status status = Status::Ok;
    /// Why the file is Corrupt or Foreign.
    std::string problem;
    SaveValueMap values;
    /// Entries that could not be read (unknown tag, wrong value); kept as they
    /// were so that rewriting the file does not lose them.
    nlohmann::json unreadable = nlohmann::json::object();
    /// One line per unreadable entry, naming its key.
    std::vector<std::string> entryProblems;
};

class SaveFileCodec {
public:
    static constexpr int Version = 1;
    /// Deepest nesting a file may have; a file past it reads as corrupt.
    static constexpr int MaxFileDepth = 128;
    /// Deepest "json" value a key can hold: the file's own object, "values"
    /// and the entry wrap it in three more levels.
    static constexpr int MaxValueDepth = MaxFileDepth - 3;

    /// Values that passed EncodeValue hold valid UTF-8; any other invalid
    /// byte is written as U+FFFD rather than failing the save.
    static std::string Encode(std::string_view format, const SaveValueMap& values, const nlohmann::json& unreadable);
    static DecodedSaveFile Decode(std::string_view format, std::string_view text);

    /// One tagged entry; nullopt (with `problem` set) when the value cannot be
    /// written, e.g. a string that is not valid UTF-8.
    static std::optional<nlohmann::json> EncodeValue(const SaveValue& value, std::string* problem);
    static std::optional<SaveValue> DecodeValue(const nlohmann::json& entry, std::string* problem);
};

} // namespace engine
