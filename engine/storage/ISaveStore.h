#pragma once
// The back end behind SaveStore and PreferenceStore: named files of keyed,
// typed values. FileSaveStore keeps them on disk; a test or tool may put
// another one in with SaveStore::SetBackend.
#include "engine/storage/SaveValue.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ISaveStore {
public:
    using Reader = std::function<void(const SaveValue&)>;

    virtual ~ISaveStore() = default;

    /// Replaces the value of `key` in `file`; true once the file holding it is on disk.
    virtual bool Write(std::string_view file, std::string_view key, SaveValue value) = 0;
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
