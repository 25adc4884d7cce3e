#pragma once
// Small player preferences (volume, sensitivity, last chosen fighter): int,
// float and string keys in one file, "Preferences.prefs", next to the save
// files. Every Set writes through atomically, so Save() is only needed to
// be sure; a Set of the value already stored writes nothing. A key of another
// type reads as the default. Never throws.
#include "engine/storage/ISaveStore.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class PreferenceStore {
public:
    static constexpr std::string_view FileName = "Preferences.prefs";

    /// Normally set through SaveStore::SetDirectory. Drops the cached values.
    static void SetDirectory(const std::filesystem::path& directory);
    static std::filesystem::path Directory();
    /// Swaps the back end (nullptr returns to a file in Directory()); values go in FileName.
    static void SetBackend(std::shared_ptr<ISaveStore> backend);

    /// Each Set returns true once the value is on disk.
    static bool SetInt(std::string_view key, int32_t value);
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static bool SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static bool SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});

    static bool HasKey(std::string_view key);
    static bool DeleteKey(std::string_view key);
    /// Forgets every preference (deletes the file).
    static bool DeleteAll();
    /// Writes the file again; true when it is on disk.
    static bool Save();
};

} // namespace engine
