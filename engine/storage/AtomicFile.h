#pragma once
// Whole-file writes that survive a crash or power cut at any point: the new
// bytes go to a temporary file in the same directory, are flushed to disk,
// and are renamed over the old file, so a reader sees the old file or the
// new one, never a mix. All calls report failures through `error` (the file
// and the OS reason) and never throw.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class AtomicFile {
public:
    enum class ReadStatus { Ok, Missing, Failed };

    /// Writes `bytes` as directory/name: temp file, fsync, rename, fsync of the directory.
    static bool Write(const std::filesystem::path& directory, std::string_view name, std::string_view bytes,
                      std::string* error);
    static ReadStatus Read(const std::filesystem::path& path, std::string* bytes, std::string* error);
    /// Renames directory/name to "<name>.corrupt-<n>" with the first free n >= 1
    /// and returns the new name; empty (and `error` set) when that failed.
    static std::string MoveAside(const std::filesystem::path& directory, std::string_view name, std::string* error);
    /// Deletes directory/name; a missing file is not an error.
    static bool Remove(const std::filesystem::path& directory, std::string_view name, std::string* error);
    /// Deletes temporary files left by processes that died mid-write.
    static void RemoveStaleTemporaries(const std::filesystem::path& directory);
    /// True for names Write uses for its temporary files.
    static bool IsTemporaryName(std::string_view name);
    static bool EnsureDirectory(const std::filesystem::path& directory, std::string* error);

    /// Test hook for kill tests (the game sets it only with --dev): the process
    /// SIGKILLs itself at the `n`th rename of a Write from now (1 = the next),
    /// just before it, or just after it when `afterRename`. 0 turns it off.
    static void SetKillAtRename(long n, bool afterRename);
    /// Renames done by Write in this process, for a kill test's count.
    static long RenameCount();
};

} // namespace engine
