#pragma once
#include <filesystem>
#include <string>

namespace engine {

/// How a FileSaveStore lays out its files.
struct SaveStoreSettings {
    /// Folder holding the files; created on first write when missing.
    std::filesystem::path directory;
    /// Written into every file. A file carrying another tag is not this
    /// store's: it is read as empty and never overwritten or deleted.
    std::string format = "ragdoll-save";
    /// Prefix of this store's log messages.
    std::string logName = "SaveStore";
};

} // namespace engine
