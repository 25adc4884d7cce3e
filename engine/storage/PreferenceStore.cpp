#include "engine/storage/PreferenceStore.h"

#include "engine/log/Log.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/FileSaveStore.h"

#include <cstring>
#include <mutex>

namespace engine {
namespace {
struct PreferenceState {
    std::mutex mutex;
    std::filesystem::path directory;
    std::shared_ptr<ISaveStore> backend;
};

PreferenceState& State() {
    static PreferenceState state;
    return state;
}

std::shared_ptr<ISaveStore> MakeFileStore(const std::filesystem::path& directory) {
    SaveStoreSettings settings;
    settings.directory = directory;
    settings.format = "ragdoll-preferences";
    settings.logName = "PreferenceStore";
    return std::make_shared<FileSaveStore>(std::move(settings));
}

std::shared_ptr<ISaveStore> Backend() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.backend) {
        if (s.directory.empty()) s.directory = DataDirectory::Default();
        s.backend = MakeFileStore(s.directory);
    }
    return s.backend;
}

const char* KindName(SaveValueKind kind) {
    switch (kind) {
    case SaveValueKind::Int: return "an int";
    case SaveValueKind::Float: return "a float";
    case SaveValueKind::String: return "a string";
    default: return "a value of another kind";
    }
}

template <class T>
T Get(std::string_view key, T defaultValue, SaveValueKind kind) {
    T result = std::move(defaultValue);
    Backend()->Read(PreferenceStore::FileName, key, [&](const SaveValue& stored) {
        if (const T* value = std::get_if<T>(&stored))
            result = *value;
        else
            Log::Warning("PreferenceStore: key \"" + std::string(key) + "\" holds " + KindName(KindOf(stored)) +
                         ", not " + KindName(kind) + "; using the default");
    });
    return result;
}

// Floats compare by bits so that NaN and -0 still count as unchanged or changed correctly.
bool Same(const SaveValue& a, const SaveValue& b) {
    if (a.index() != b.index()) return false;
    if (const float* fa = std::get_if<float>(&a)) return std::memcmp(fa, &std::get<float>(b), sizeof(float)) == 0;
    return a == b;
}

bool Set(std::string_view key, SaveValue value) {
    auto backend = Backend();
    bool unchanged = false;
    backend->Read(PreferenceStore::FileName, key, [&](const SaveValue& stored) { unchanged = Same(stored, value); });
    // A settings slider calls this every frame; only real changes reach the disk.
    if (unchanged) return true;
    return backend->Write(PreferenceStore::FileName, key, std::move(value));
}
} // namespace

void PreferenceStore::SetDirectory(const std::filesystem::path& directory) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.directory = directory;
    s.backend = MakeFileStore(directory);
}

std::filesystem::path PreferenceStore::Directory() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.directory.empty()) s.directory = DataDirectory::Default();
    return s.directory;
}

void PreferenceStore::SetBackend(std::shared_ptr<ISaveStore> backend) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.backend = std::move(backend);
}

bool PreferenceStore::SetInt(std::string_view key, int32_t value) { return Set(key, value); }
int32_t PreferenceStore::GetInt(std::string_view key, int32_t defaultValue) {
    return Get(key, defaultValue, SaveValueKind::Int);
}
bool PreferenceStore::SetFloat(std::string_view key, float value) { return Set(key, value); }
float PreferenceStore::GetFloat(std::string_view key, float defaultValue) {
    return Get(key, defaultValue, SaveValueKind::Float);
}
bool PreferenceStore::SetString(std::string_view key, std::string_view value) {
    return Set(key, std::string(value));
}
std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) {
    return Get(key, std::string(defaultValue), SaveValueKind::String);
}

bool PreferenceStore::HasKey(std::string_view key) { return Backend()->KeyExists(FileName, key); }
bool PreferenceStore::DeleteKey(std::string_view key) { return Backend()->DeleteKey(FileName, key); }
bool PreferenceStore::DeleteAll() { return Backend()->DeleteFile(FileName); }
bool PreferenceStore::Save() { return Backend()->Flush(FileName); }

} // namespace engine
