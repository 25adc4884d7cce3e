/*
 * Keeps each save file in memory after its first use, answers reads from there and rewrites the
 * whole file on a change. An operation on a file locks _mutex and gets the file's state from Open,
 * which loads and decodes it the first time; the private helpers rely on that lock being held.
 * Changes are checked, made in memory and then saved by Persist, and memory is rolled back if that
 * fails. Entries that could not be decoded are carried in `unreadable` and encoded again with each
 * save. Foreign and unreadable files are marked not writable and stay untouched.
 */
#include "engine/storage/FileSaveStore.h"

#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/SaveFileName.h"

#include <optional>
#include <set>

namespace engine {
namespace {
using json = nlohmann::json;

// Names and keys go into log lines quoted, with control bytes spelled out.
std::string Printable(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        // Plain char may be signed, and then bytes from 0x80 up would be negative and pass the <
        // 0x20 test. As unsigned they are copied through, so UTF-8 text stays readable.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F || c == '"' || c == '\\') {
            static const char hex[] = "0123456789abcdef";
            if (c == '"' || c == '\\') {
                out += '\\';
                out += c;
            } else {
                out += "\\x";
                // High four bits first, then the low four: a newline, 0x0A, becomes \x0a.
                out += hex[u >> 4];
                out += hex[u & 15];
            }
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// Uses the JSON library's own check: dump() throws on text that is not valid UTF-8, which is what
// encoding the file would run into later.
bool IsWritableText(std::string_view text) {
    try {
        (void)json(std::string(text)).dump();
        return true;
    } catch (const json::exception&) {
        return false;
    }
}
} // namespace

FileSaveStore::FileSaveStore(SaveStoreSettings settings) : _settings(std::move(settings)) {}

std::string FileSaveStore::Describe(std::string_view file) const {
    return "'" + (_settings.directory / file).string() + "'";
}

// Clears leftovers of dead writers once per store, before the first file is loaded or all files
// are deleted.
void FileSaveStore::PrepareDirectory() {
    if (_directoryPrepared) return;
    _directoryPrepared = true;
    AtomicFile::RemoveStaleTemporaries(_settings.directory);
}

FileSaveStore::FileState* FileSaveStore::Open(std::string_view file, const char* operation) {
    std::string whyNot;
    // The name is checked before it is joined to the directory or cached, so a refused name
    // reaches neither the disk nor _files.
    if (!SaveFileName::IsValid(file, &whyNot)) {
        Log::Error(_settings.logName + ": refusing to " + operation + " file " + Printable(file) + ": " + whyNot);
        return nullptr;
    }
    auto it = _files.find(file);
    if (it == _files.end()) {
        std::string name(file);
        // Load returns a state for every outcome, including failures, so a bad file is read and
        // logged once and later calls use the cached state.
        FileState state = Load(name);
        it = _files.emplace(std::move(name), std::move(state)).first;
    }
    // Points into _files, so it is good only while the lock is held and until DeleteFile or
    // DeleteAll drops the entry.
    return &it->second;
}

FileSaveStore::FileState FileSaveStore::Load(const std::string& file) {
    PrepareDirectory();
    FileState state;
    std::string bytes, error;
    switch (AtomicFile::Read(_settings.directory / file, &bytes, &error)) {
    // A missing file is not an error: it reads as empty, and the first save creates it.
    case AtomicFile::ReadStatus::Missing: return state;
    case AtomicFile::ReadStatus::Failed:
        Log::Error(_settings.logName + ": " + error + "; reading it as empty and leaving it alone");
        state.onDisk = true;
        // Reading as empty must not lead to writing as empty: this flag keeps a later save from
        // replacing content that could not be read.
        state.writable = false;
        return state;
    case AtomicFile::ReadStatus::Ok: break;
    }
    DecodedSaveFile decoded = SaveFileCodec::Decode(_settings.format, bytes);
    switch (decoded.status) {
    case DecodedSaveFile::Status::Corrupt: {
        // Moving the file away keeps its bytes for recovery and frees the name, so the store can
        // go on and save a new file there.
        const std::string aside = AtomicFile::MoveAside(_settings.directory, file, &error);
        if (aside.empty()) {
            Log::Error(_settings.logName + ": " + Describe(file) + " is corrupt (" + decoded.problem +
                       ") and could not be moved aside (" + error + "); reading it as empty and leaving it alone");
            state.onDisk = true;
            // The corrupt file still holds the name, so saving is blocked to keep it from being
            // overwritten.
            state.writable = false;
        } else {
            Log::Error(_settings.logName + ": " + Describe(file) + " is corrupt (" + decoded.problem +
                       "); moved it aside to '" + aside + "' and reading it as empty");
        }
        return state;
    }
    case DecodedSaveFile::Status::Foreign:
        Log::Error(_settings.logName + ": " + Describe(file) + " is not one of its files: " + decoded.problem +
                   "; reading it as empty and leaving it alone");
        state.onDisk = true;
        // Another format's file keeps its place, and this flag stops writes and deletes from
        // touching it.
        state.writable = false;
        return state;
    case DecodedSaveFile::Status::Ok: break;
    }
    for (const auto& problem : decoded.entryProblems)
        Log::Error(_settings.logName + ": " + Describe(file) + ", " + problem +
                   "; it reads as the default and is kept as it is");
    state.onDisk = true;
    state.values = std::move(decoded.values);
    // Kept apart from the values so that Persist can put these entries back; without this the next
    // save would drop them.
    state.unreadable = std::move(decoded.unreadable);
    return state;
}

// Writes the given state as the complete file. It does not undo anything on failure, so each
// caller that changed the state restores it.
bool FileSaveStore::Persist(const std::string& file, FileState& state) {
    std::string error;
    const std::string text = SaveFileCodec::Encode(_settings.format, state.values, state.unreadable);
    // Encode signals failure with an empty string; the error set here also skips the directory and
    // disk steps below.
    if (text.empty()) error = "a value holds text that is not valid UTF-8";
    if (!error.empty() || !AtomicFile::EnsureDirectory(_settings.directory, &error) ||
        !AtomicFile::Write(_settings.directory, file, text, &error)) {
        Log::Error(_settings.logName + ": cannot save " + Describe(file) + ": " + error);
        return false;
    }
    state.onDisk = true;
    return true;
}

// Runs before any change to memory, so a refusal needs no rollback. A null `value` means the key
// is being removed and skips the value check.
bool FileSaveStore::CheckWritable(std::string_view file, const FileState& state, std::string_view key,
                                  const SaveValue* value) {
    if (key.empty() || !IsWritableText(key)) {
        Log::Error(_settings.logName + ": refusing key " + Printable(key) + " for " + Describe(file) +
                   (key.empty() ? ": the key is empty" : ": the key is not valid UTF-8"));
        return false;
    }
    if (!state.writable) {
        Log::Error(_settings.logName + ": not writing key " + Printable(key) + ": " + Describe(file) +
                   " is not one of its files or could not be read");
        return false;
    }
    std::string problem;
    // Encodes the value once as a trial, so a value that cannot be stored is reported with its key
    // rather than failing the whole file in Persist.
    if (value && !SaveFileCodec::EncodeValue(*value, &problem)) {
        Log::Error(_settings.logName + ": cannot save key " + Printable(key) + " in " + Describe(file) + ": " +
                   problem);
        return false;
    }
    return true;
}

bool FileSaveStore::WriteMany(std::string_view file, const std::vector<Change>& changes) {
    std::lock_guard lock(_mutex);
    FileState* state = Open(file, "write to");
    if (!state) return false;
    // Checks the whole batch before applying any of it, so one refused key leaves memory and disk
    // as they were.
    for (const auto& [key, value] : changes)
        if (!CheckWritable(file, *state, key, value ? &*value : nullptr)) return false;
    if (changes.empty()) return true;
    // The whole file is one replace, so a copy to fall back on costs no more than the write.
    FileState before = *state;
    // Applied in order, so for a repeated key the last change counts: setting a key and then
    // removing it in one batch leaves it absent. Removing an absent key does nothing.
    for (const auto& [key, value] : changes) {
        state->unreadable.erase(key);
        if (value)
            state->values.insert_or_assign(key, *value);
        else if (const auto it = state->values.find(key); it != state->values.end())
            state->values.erase(it);
    }
    if (Persist(std::string(file), *state)) return true;
    *state = std::move(before);
    return false;
}

bool FileSaveStore::Write(std::string_view file, std::string_view key, SaveValue value) {
    std::lock_guard lock(_mutex);
    FileState* state = Open(file, "write to");
    if (!state) return false;
    const std::string name(file);
    if (!CheckWritable(file, *state, key, &value)) return false;
    // Swap the value in, and back out if the disk write fails, so memory never
    // holds what the file does not.
    const std::string k(key);
    // Stays empty when the key is new, which tells the rollback to erase the key instead of
    // restoring a value.
    std::optional<SaveValue> previous;
    auto it = state->values.find(key);
    if (it != state->values.end()) {
        previous = std::move(it->second);
        it->second = std::move(value);
    } else {
        it = state->values.emplace(k, std::move(value)).first;
    }
    // A new value takes the place of an undecodable entry under the same key. The old entry is
    // held here so that a failed save can bring it back.
    std::optional<json> previousUnreadable;
    if (auto u = state->unreadable.find(k); u != state->unreadable.end()) {
        previousUnreadable = std::move(*u);
        state->unreadable.erase(u);
    }
    if (Persist(name, *state)) return true;
    if (previous)
        it->second = std::move(*previous);
    else
        state->values.erase(it);
    if (previousUnreadable) state->unreadable[k] = std::move(*previousUnreadable);
    return false;
}

bool FileSaveStore::Read(std::string_view file, std::string_view key, const Reader& reader) {
    std::lock_guard lock(_mutex);
    FileState* state = Open(file, "read");
    if (!state) return false;
    const auto it = state->values.find(key);
    if (it == state->values.end()) return false;
    // The callback runs with _mutex held, so other threads' calls on this store wait until it
    // returns.
    reader(it->second);
    return true;
}

bool FileSaveStore::KeyExists(std::string_view file, std::string_view key) {
    std::lock_guard lock(_mutex);
    FileState* state = Open(file, "read");
    if (!state) return false;
    // Counts entries that could not be decoded, so a key can exist here while Read returns false
    // for it.
    return state->values.find(key) != state->values.end() || state->unreadable.contains(std::string(key));
}

bool FileSaveStore::FileExists(std::string_view file) {
    std::lock_guard lock(_mutex);
    FileState* state = Open(file, "look up");
    // A foreign or unreadable file counts as existing; a corrupt one that was moved aside does
    // not.
    return state && state->onDisk;
}

bool FileSaveStore::DeleteKey(std::string_view file, std::string_view key) {
    std::lock_guard lock(_mutex);
    FileState* state = Open(file, "delete a key from");
    if (!state) return false;
    const std::string k(key);
    auto it = state->values.find(key);
    const auto u = state->unreadable.find(k);
    // Deleting an absent key succeeds without a disk write, even in a file that is not writable.
    if (it == state->values.end() && u == state->unreadable.end()) return true;
    if (!state->writable) {
        Log::Error(_settings.logName + ": not deleting key " + Printable(key) + ": " + Describe(file) +
                   " is not one of its files or could not be read");
        return false;
    }
    std::optional<SaveValue> previous;
    std::optional<json> previousUnreadable;
    if (it != state->values.end()) {
        previous = std::move(it->second);
        state->values.erase(it);
    }
    if (u != state->unreadable.end()) {
        previousUnreadable = std::move(*u);
        state->unreadable.erase(u);
    }
    // The key leaves the file only when this save succeeds; otherwise the lines below put back
    // whatever was taken from either container.
    if (Persist(std::string(file), *state)) return true;
    if (previous) state->values.emplace(k, std::move(*previous));
    if (previousUnreadable) state->unreadable[k] = std::move(*previousUnreadable);
    return false;
}

bool FileSaveStore::DeleteFile(std::string_view file) {
    std::lock_guard lock(_mutex);
    FileState* state = Open(file, "delete");
    if (!state) return false;
    if (state->onDisk && !state->writable) {
        Log::Error(_settings.logName + ": not deleting " + Describe(file) +
                   ": it is not one of its files or could not be read");
        return false;
    }
    std::string error;
    if (state->onDisk && !AtomicFile::Remove(_settings.directory, file, &error)) {
        Log::Error(_settings.logName + ": " + error);
        return false;
    }
    // Drops the cached state, so the next use of this name loads from disk again. Open has just
    // ensured that the entry exists, so find() cannot return the end.
    _files.erase(_files.find(file));
    return true;
}

bool FileSaveStore::DeleteAll() {
    std::lock_guard lock(_mutex);
    PrepareDirectory();
    bool ok = true;
    std::error_code ec;
    // A directory that does not exist yet sets `ec`, so the loop is skipped and the result is
    // true.
    std::filesystem::directory_iterator it(_settings.directory, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        const std::string name = it->path().filename().string();
        // Skips temporaries, which may belong to another process in the middle of a write, and
        // names the store would refuse to open.
        if (AtomicFile::IsTemporaryName(name) || !SaveFileName::IsValid(name)) continue;
        // Only files that read cleanly as ours; anything else (other formats,
        // corrupt copies, unrelated files) stays where it is.
        std::string bytes, error;
        if (AtomicFile::Read(it->path(), &bytes, &error) != AtomicFile::ReadStatus::Ok) continue;
        if (SaveFileCodec::Decode(_settings.format, bytes).status != DecodedSaveFile::Status::Ok) continue;
        if (!AtomicFile::Remove(_settings.directory, name, &error)) {
            Log::Error(_settings.logName + ": " + error);
            // Goes on after a failure, so one file that cannot be removed does not keep the
            // others.
            ok = false;
        }
    }
    // Cleared even after a failure: the files that remain are read afresh on next use.
    _files.clear();
    return ok;
}

bool FileSaveStore::Flush(std::string_view file) {
    std::lock_guard lock(_mutex);
    FileState* state = Open(file, "save");
    if (!state || !state->writable) return false;
    // Nothing stored and no file on disk: succeeds without creating an empty file.
    if (!state->onDisk && state->values.empty() && state->unreadable.empty()) return true;
    return Persist(std::string(file), *state);
}

std::vector<std::string> FileSaveStore::Keys(std::string_view file) {
    std::lock_guard lock(_mutex);
    FileState* state = Open(file, "read");
    if (!state) return {};
    // The set merges both sources, so the keys come back sorted and without duplicates.
    std::set<std::string> keys;
    for (const auto& [key, value] : state->values) keys.insert(key);
    for (const auto& [key, value] : state->unreadable.items()) keys.insert(key);
    return {keys.begin(), keys.end()};
}

} // namespace engine
