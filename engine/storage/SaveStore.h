#pragma once
// The game's save files: named key-value files of typed values.
//
//   SaveStore::Save("gold", 120);                           // SaveFile.sav
//   int32_t gold = SaveStore::Load("gold", 0);
//   SaveStore::Save("owned", skins, "СurrenciesData.sav");   // any to_json type
//   auto owned = SaveStore::Load("owned", Skins{}, "СurrenciesData.sav");
//
// Each Save replaces the value and has written the file (atomically) when it
// returns; there is no separate commit. Load gives the default for an absent
// key, a value of another type, or a file that is missing or unreadable.
// Bad file names ("", "/", "\\", "..", NUL) are refused with an error logged.
// A static façade over an ISaveStore (a FileSaveStore in Directory() unless
// SetDirectory/SetBackend says otherwise). Never throws.
#include "engine/calendar/DateTime.h"
#include "engine/storage/DateTimeJson.h"
#include "engine/storage/ISaveStore.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class SaveStore {
public:
    static constexpr std::string_view DefaultFile = "SaveFile.sav";

    /// Puts the save files (and PreferenceStore's file) in `directory`, created
    /// if missing; e.g. from the game's --data-dir. Drops the cached files.
    static void SetDirectory(const std::filesystem::path& directory);
    /// The directory in use: DataDirectory::Default() until SetDirectory.
    static std::filesystem::path Directory();
    /// Swaps the back end (nullptr returns to a FileSaveStore in Directory()).
    static void SetBackend(std::shared_ptr<ISaveStore> backend);
    static std::shared_ptr<ISaveStore> Backend();

    /// True once the file holding the value is on disk.
    static bool Save(std::string_view key, int32_t value, std::string_view file = DefaultFile);
    static bool Save(std::string_view key, bool value, std::string_view file = DefaultFile);
    static bool Save(std::string_view key, float value, std::string_view file = DefaultFile);
    static bool Save(std::string_view key, std::string_view value, std::string_view file = DefaultFile);
    static bool Save(std::string_view key, const char* value, std::string_view file = DefaultFile);
    static bool Save(std::string_view key, const std::string& value, std::string_view file = DefaultFile);
    static bool Save(std::string_view key, DateTime value, std::string_view file = DefaultFile);
    static bool Save(std::string_view key, const StringList& value, std::string_view file = DefaultFile);
    static bool Save(std::string_view key, const nlohmann::json& value, std::string_view file = DefaultFile);
    /// Any type with nlohmann to_json (records, maps of string to lists of records, ...).
    template <class T>
    static bool Save(std::string_view key, const T& value, std::string_view file = DefaultFile);

    static int32_t Load(std::string_view key, int32_t defaultValue, std::string_view file = DefaultFile);
    static bool Load(std::string_view key, bool defaultValue, std::string_view file = DefaultFile);
    static float Load(std::string_view key, float defaultValue, std::string_view file = DefaultFile);
    static std::string Load(std::string_view key, std::string_view defaultValue, std::string_view file = DefaultFile);
    static std::string Load(std::string_view key, const char* defaultValue, std::string_view file = DefaultFile);
    static std::string Load(std::string_view key, const std::string& defaultValue,
                            std::string_view file = DefaultFile);
    static DateTime Load(std::string_view key, DateTime defaultValue, std::string_view file = DefaultFile);
    static StringList Load(std::string_view key, StringList defaultValue, std::string_view file = DefaultFile);
    static nlohmann::json Load(std::string_view key, nlohmann::json defaultValue, std::string_view file = DefaultFile);
    /// Any type with nlohmann from_json; a stored value that does not convert
    /// gives the default and logs an error naming the file and key.
    template <class T>
    static T Load(std::string_view key, T defaultValue, std::string_view file = DefaultFile);

    static bool KeyExists(std::string_view key, std::string_view file = DefaultFile);
    static bool FileExists(std::string_view file = DefaultFile);
    static bool DeleteKey(std::string_view key, std::string_view file = DefaultFile);
    static bool DeleteFile(std::string_view file = DefaultFile);
    /// Deletes every save file in the directory (the preference file and any
    /// file that is not a save file stay).
    static bool DeleteAll();
    static std::vector<std::string> Keys(std::string_view file = DefaultFile);

private:
    static bool Write(std::string_view key, SaveValue value, std::string_view file);
    static bool Read(std::string_view key, std::string_view file, const ISaveStore::Reader& reader);
    static void ReportWrongType(std::string_view key, std::string_view file, SaveValueKind stored,
                                SaveValueKind wanted);
    static void ReportConversionError(std::string_view key, std::string_view file, const char* direction,
                                      const char* what);
};

template <class T>
bool SaveStore::Save(std::string_view key, const T& value, std::string_view file) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return Save(key, std::string_view(value), file);
    } else {
        static_assert(!std::is_arithmetic_v<T>,
                      "SaveStore keeps int32_t, bool and float: convert other numbers to one of them");
        nlohmann::json j;
        try {
            j = value;
        } catch (const std::exception& e) {
            ReportConversionError(key, file, "save", e.what());
            return false;
        }
        return Save(key, j, file);
    }
}

template <class T>
T SaveStore::Load(std::string_view key, T defaultValue, std::string_view file) {
    static_assert(!std::is_arithmetic_v<T>,
                  "SaveStore keeps int32_t, bool and float: load one of them and convert");
    T result = std::move(defaultValue);
    // Converted in place, under the store's lock, to spare a copy of the record.
    Read(key, file, [&](const engine::SaveValue& stored) {
        const auto* j = std::get_if<nlohmann::json>(&stored);
        if (!j) return ReportWrongType(key, file, KindOf(stored), SaveValueKind::Json);
        try {
            result = j->template get<T>();
        } catch (const std::exception& e) {
            ReportConversionError(key, file, "load", e.what());
        }
    });
    return result;
}

} // namespace engine
