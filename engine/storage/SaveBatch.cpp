#include "engine/storage/SaveBatch.h"

#include "engine/log/Log.h"

namespace engine {

SaveBatch& SaveBatch::Put(std::string_view key, SaveValue value) {
    _changes.emplace_back(std::string(key), std::move(value));
    return *this;
}

SaveBatch& SaveBatch::Delete(std::string_view key) {
    _changes.emplace_back(std::string(key), std::nullopt);
    return *this;
}

void SaveBatch::Fail(std::string_view key, const char* what) {
    Log::Error("SaveStore: cannot save key \"" + std::string(key) + "\" in '" + _file + "' as a record: " + what +
               "; the batch it belongs to will not be written");
    _failed = true;
}

bool SaveBatch::Commit() {
    std::vector<ISaveStore::Change> changes;
    changes.swap(_changes);
    const bool failed = _failed;
    _failed = false;
    if (failed) return false;
    return SaveStore::Backend()->WriteMany(_file, changes);
}

} // namespace engine
