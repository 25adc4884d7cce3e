#pragma once
// Save files on disk, one JSON file per name in one directory. Every change
// is written at once, atomically (see AtomicFile); a per-file cache makes reads
// free of I/O after the first. A corrupt or truncated file is moved aside to
// "<name>.corrupt-<n>", logged as an error, and reads as empty.
// Thread-safe; meant to be the only writer of its directory.
#include "engine/storage/ISaveStore.h"
#include "engine/storage/SaveFileCodec.h"
#include "engine/storage/SaveStoreSettings.h"

#include <filesystem>
#include <map>
#include <mutex>

namespace engine {

class FileSaveStore final : public ISaveStore {
public:
    explicit FileSaveStore(SaveStoreSettings settings);

    const std::filesystem::path& Directory() const { return _settings.directory; }

    bool Write(std::string_view file, std::string_view key, SaveValue value) override;
    bool WriteMany(std::string_view file, const std::vector<Change>& changes) override;
    bool Read(std::string_view file, std::string_view key, const Reader& reader) override;
    bool KeyExists(std::string_view file, std::string_view key) override;
    bool FileExists(std::string_view file) override;
    bool DeleteKey(std::string_view file, std::string_view key) override;
    bool DeleteFile(std::string_view file) override;
    bool DeleteAll() override;
    bool Flush(std::string_view file) override;
    std::vector<std::string> Keys(std::string_view file) override;

private:
    struct FileState {
        bool onDisk = false;
        /// False for files that are not ours or could not be read: never overwritten.
        bool writable = true;
        SaveValueMap values;
        nlohmann::json unreadable = nlohmann::json::object();
    };

    /// The cached state of `file`, loading it on first use; nullptr for a bad name.
    FileState* Open(std::string_view file, const char* operation);
    FileState Load(const std::string& file);
    /// Logs and returns false when `key` or `value` cannot go into `file`.
    bool CheckWritable(std::string_view file, const FileState& state, std::string_view key, const SaveValue* value);
    bool Persist(const std::string& file, FileState& state);
    void PrepareDirectory();
    std::string Describe(std::string_view file) const;

    SaveStoreSettings _settings;
    std::mutex _mutex;
    std::map<std::string, FileState, std::less<>> _files;
    bool _directoryPrepared = false;
};

} // namespace engine
