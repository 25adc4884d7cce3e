#pragma once
// The back end behind SaveStore and PreferenceStore: named files of keyed,
// typed values. FileSaveStore keeps them on disk; a test or tool may put
// another one in with SaveStore::SetBackend.
#include "engine/storage/SaveValue.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class ISaveStore {
public:
    using Reader = std::function<void(const SaveValue&)>;
    /// One key's change in a WriteMany: a value to store, or nullopt to delete the key.
    using Change = std::pair<std::string, std::optional<SaveValue>>;

    virtual ~ISaveStore() = default;

    /// Replaces the value of `key` in `file`; true once the file holding it is on disk.
    virtual bool Write(std::string_view file, std::string_view key, SaveValue value) = 0;
    /// Applies every change to `file` in one replace of the file: true once all are on disk;
    /// false (and nothing changed, in memory or on disk) when any key, value or the write fails.
    /// A later change of the same key wins.
    virtual bool WriteMany(std::string_view file, const std::vector<Change>& changes) = 0;
    /// Calls `reader` with the stored value and returns true; false when there is none.
    /// `reader` runs under the store's lock and must not call back into the store.
    virtual bool Read(std::string_view file, std::string_view key, const Reader& reader) = 0;
    virtual bool KeyExists(std::string_view file, std::string_view key) = 0;
    virtual bool FileExists(std::string_view file) = 0;
    /// True when the key is gone (or never was) from the file on disk.
    virtual bool DeleteKey(std::string_view file, std::string_view key) = 0;
    /// True when the file is gone (or never was).
    virtual bool DeleteFile(std::string_view file) = 0;
    /// Deletes every file of this store; files of other formats are left alone.
    virtual bool DeleteAll() = 0;
    /// Writes the file again from memory (for callers that want to be sure it is on disk).
    virtual bool Flush(std::string_view file) = 0;
    /// The keys of `file`, sorted by their UTF-8 bytes.
    virtual std::vector<std::string> Keys(std::string_view file) = 0;
};

} // namespace engine
