/*
 * Routes every static save and load call to one process-wide back end, a FileSaveStore unless
 * another has been installed. The directory and the back end sit in one state object under a
 * mutex, which is released before the back end reads or writes. Saves turn their argument into a
 * SaveValue and pass it to Write; the typed loads go through LoadAs, which starts from the default
 * and replaces it when the stored value has the wanted type. Changing the directory or back end
 * affects later calls, while a call under way finishes on the back end it fetched.
 */
#include "engine/storage/SaveStore.h"

#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/FileSaveStore.h"
#include "engine/storage/PreferenceStore.h"

#include <mutex>

namespace engine {
namespace {
// The mutex guards both other fields. An empty directory means none has been chosen yet, and a
// null backend means the next call that needs one makes it.
struct FacadeState {
    std::mutex mutex;
    std::filesystem::path directory;
    std::shared_ptr<ISaveStore> backend;
};

FacadeState& State() {
    // A function-local static is built on the first call, under the language's own lock, so saving
    // from another file's static initialiser works too.
    static FacadeState state;
    return state;
}

std::shared_ptr<ISaveStore> MakeFileStore(const std::filesystem::path& directory) {
    SaveStoreSettings settings;
    // The format tag and log name keep their SaveStoreSettings defaults.
    settings.directory = directory;
    return std::make_shared<FileSaveStore>(std::move(settings));
}

// The backend, made on first use so that nothing touches the default
// directory unless the game really saves there.
std::shared_ptr<ISaveStore> CurrentBackend() {
    auto& s = State();
    // The check and the creation share one lock; otherwise two threads making the first call could
    // each build a store over the same directory.
    std::lock_guard lock(s.mutex);
    if (!s.backend) {
        if (s.directory.empty()) s.directory = DataDirectory::Default();
        s.backend = MakeFileStore(s.directory);
    }
    // The caller gets its own shared_ptr, so the store outlives the call even if SetBackend
    // replaces it meanwhile.
    return s.backend;
}

// T must be exactly one of SaveValue's alternatives, and nothing is converted: a stored int 3
// loaded as a float gives the default and a warning. The reporter comes in as a pointer because
// ReportWrongType is private to SaveStore and this function is not a member.
template <class T>
T LoadAs(std::string_view key, std::string_view file, T defaultValue, SaveValueKind kind,
         void (*reportWrongType)(std::string_view, std::string_view, SaveValueKind, SaveValueKind)) {
    T result = std::move(defaultValue);
    // The back end takes the file before the key, the reverse of the façade. Both are string
    // views, so swapping them would still compile. The result of Read is not needed: if the reader
    // does not run, the default stands.
    CurrentBackend()->Read(file, key, [&](const SaveValue& stored) {
        if (const T* value = std::get_if<T>(&stored))
            result = *value;
        else
            reportWrongType(key, file, KindOf(stored), kind);
    });
    return result;
}
} // namespace

void SaveStore::SetDirectory(const std::filesystem::path& directory) {
    {
        auto& s = State();
        std::lock_guard lock(s.mutex);
        s.directory = directory;
        // Built at once, even for an unchanged directory, and it also replaces a back end
        // installed through SetBackend.
        s.backend = MakeFileStore(directory);
    }
    std::string error;
    // Runs after the lock is released, so other callers do not wait for the disk. A failure is
    // logged and the new directory stays in force.
    if (!AtomicFile::EnsureDirectory(directory, &error)) Log::Error("SaveStore: " + error);
    PreferenceStore::SetDirectory(directory);
}

std::filesystem::path SaveStore::Directory() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Stores the default it settles on, so a back end made later uses the same path. No back end
    // is created here.
    if (s.directory.empty()) s.directory = DataDirectory::Default();
    return s.directory;
}

void SaveStore::SetBackend(std::shared_ptr<ISaveStore> backend) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // The directory is left alone, so after a nullptr CurrentBackend rebuilds a file store in the
    // same place on the next call.
    s.backend = std::move(backend);
}

std::shared_ptr<ISaveStore> SaveStore::Backend() { return CurrentBackend(); }

bool SaveStore::Write(std::string_view key, engine::SaveValue value, std::string_view file) {
    return CurrentBackend()->Write(file, key, std::move(value));
}

bool SaveStore::Read(std::string_view key, std::string_view file, const ISaveStore::Reader& reader) {
    return CurrentBackend()->Read(file, key, reader);
}

// Saving "gold" as an int and loading it as a float logs that the key holds a int, not a float.
// The stored value is not touched.
void SaveStore::ReportWrongType(std::string_view key, std::string_view file, SaveValueKind stored,
                                SaveValueKind wanted) {
    Log::Warning("SaveStore: key \"" + std::string(key) + "\" in '" + std::string(file) + "' holds a " +
                 SaveValueKindName(stored) + ", not a " + SaveValueKindName(wanted) + "; using the default");
}

// The direction is the verb of the message, "save" or "load", and what is the text of the caught
// exception.
void SaveStore::ReportConversionError(std::string_view key, std::string_view file, const char* direction,
                                      const char* what) {
    Log::Error("SaveStore: cannot " + std::string(direction) + " key \"" + std::string(key) + "\" in '" +
               std::string(file) + "' as a record: " + what);
}

// The argument's type picks the SaveValue alternative, and with it the kind a later Load must ask
// for.
bool SaveStore::Save(std::string_view key, int32_t value, std::string_view file) { return Write(key, value, file); }
bool SaveStore::Save(std::string_view key, bool value, std::string_view file) { return Write(key, value, file); }
bool SaveStore::Save(std::string_view key, float value, std::string_view file) { return Write(key, value, file); }
bool SaveStore::Save(std::string_view key, std::string_view value, std::string_view file) {
    // The explicit copy is needed because std::string does not convert implicitly from a view, so
    // the view itself could not select the string alternative.
    return Write(key, std::string(value), file);
}
bool SaveStore::Save(std::string_view key, const char* value, std::string_view file) {
    // A null pointer is stored as an empty string, since building a std::string from null is
    // undefined.
    return Write(key, std::string(value ? value : ""), file);
}
bool SaveStore::Save(std::string_view key, const std::string& value, std::string_view file) {
    return Write(key, value, file);
}
bool SaveStore::Save(std::string_view key, DateTime value, std::string_view file) { return Write(key, value, file); }
bool SaveStore::Save(std::string_view key, const StringList& value, std::string_view file) {
    return Write(key, value, file);
}
// The template Save for records also ends here, once it has converted the record to json.
bool SaveStore::Save(std::string_view key, const nlohmann::json& value, std::string_view file) {
    return Write(key, value, file);
}

int32_t SaveStore::Load(std::string_view key, int32_t defaultValue, std::string_view file) {
    return LoadAs(key, file, defaultValue, SaveValueKind::Int, &ReportWrongType);
}
bool SaveStore::Load(std::string_view key, bool defaultValue, std::string_view file) {
    return LoadAs(key, file, defaultValue, SaveValueKind::Bool, &ReportWrongType);
}
float SaveStore::Load(std::string_view key, float defaultValue, std::string_view file) {
    return LoadAs(key, file, defaultValue, SaveValueKind::Float, &ReportWrongType);
}
std::string SaveStore::Load(std::string_view key, std::string_view defaultValue, std::string_view file) {
    return LoadAs(key, file, std::string(defaultValue), SaveValueKind::String, &ReportWrongType);
}
std::string SaveStore::Load(std::string_view key, const char* defaultValue, std::string_view file) {
    // A null default counts as an empty string, as it does in Save.
    return LoadAs(key, file, std::string(defaultValue ? defaultValue : ""), SaveValueKind::String, &ReportWrongType);
}
std::string SaveStore::Load(std::string_view key, const std::string& defaultValue, std::string_view file) {
    return LoadAs(key, file, defaultValue, SaveValueKind::String, &ReportWrongType);
}
DateTime SaveStore::Load(std::string_view key, DateTime defaultValue, std::string_view file) {
    return LoadAs(key, file, defaultValue, SaveValueKind::DateTime, &ReportWrongType);
}
StringList SaveStore::Load(std::string_view key, StringList defaultValue, std::string_view file) {
    return LoadAs(key, file, std::move(defaultValue), SaveValueKind::StringList, &ReportWrongType);
}
nlohmann::json SaveStore::Load(std::string_view key, nlohmann::json defaultValue, std::string_view file) {
    return LoadAs(key, file, std::move(defaultValue), SaveValueKind::Json, &ReportWrongType);
}

bool SaveStore::KeyExists(std::string_view key, std::string_view file) {
    return CurrentBackend()->KeyExists(file, key);
}
bool SaveStore::FileExists(std::string_view file) { return CurrentBackend()->FileExists(file); }
bool SaveStore::DeleteKey(std::string_view key, std::string_view file) {
    return CurrentBackend()->DeleteKey(file, key);
}
bool SaveStore::DeleteFile(std::string_view file) { return CurrentBackend()->DeleteFile(file); }
bool SaveStore::DeleteAll() { return CurrentBackend()->DeleteAll(); }
std::vector<std::string> SaveStore::Keys(std::string_view file) { return CurrentBackend()->Keys(file); }

} // namespace engine
