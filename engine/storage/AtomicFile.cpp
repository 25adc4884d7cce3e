/*
 * Replaces, reads, sets aside and deletes whole files with direct POSIX calls. A write fills a
 * uniquely named temporary, syncs and closes it, renames it over the target and then syncs the
 * directory; if a step up to the rename fails, the temporary is unlinked and the target keeps its
 * old content. TemporaryOwner parses the same name pattern back, which lets cleanup tell leftovers
 * from writes in progress. Functions that take `error` dereference it on failure, so callers must
 * pass a real string.
 */
#include "engine/storage/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {
namespace fs = std::filesystem;

// Temporary files are ".<name>.tmp-<pid>-<n>": hidden, and the pid tells a
// later run whether the writer is still alive.
constexpr std::string_view kTempMarker = ".tmp-";

std::atomic<long> g_renames{0};
// 0 means off: rename numbers start at 1, so KillHereIf cannot match it.
std::atomic<long> g_killAt{0};
std::atomic<bool> g_killAfter{false};

void KillHereIf(long rename, bool afterRename) {
    if (g_killAt.load() == rename && g_killAfter.load() == afterRename) ::raise(SIGKILL);
}

std::string Quote(const fs::path& path) { return "'" + path.string() + "'"; }

std::string OsError(const char* what, const fs::path& path, int err) {
    return std::string(what) + " " + Quote(path) + ": " + std::strerror(err);
}

bool SyncDirectory(const fs::path& directory, std::string* error) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        *error = OsError("cannot open directory", directory, errno);
        return false;
    }
    // EINVAL counts as success, otherwise saving would fail outright on such file systems.
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL;  // some file systems cannot sync directories
    if (!ok) *error = OsError("cannot sync directory", directory, errno);
    ::close(fd);
    return ok;
}

// Loops because write() may accept only part of the bytes. On failure errno is left as write() set
// it, and the caller reads it for its message.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(size_t(n));
    }
    return true;
}

// Parses the pid out of a temporary name; 0 when the name is not one.
pid_t TemporaryOwner(std::string_view name) {
    if (name.size() < 2 || name[0] != '.') return 0;
    // Searches from the end, so a file name that itself contains the marker still parses. For
    // ".save.tmp-123-4" the marker is at 5, the rest is "123-4", the pid 123 and the counter 4. A
    // marker below 2 would mean no file name between the dot and the marker.
    const size_t marker = name.rfind(kTempMarker);
    if (marker == std::string_view::npos || marker < 2) return 0;
    std::string_view rest = name.substr(marker + kTempMarker.size());
    const size_t dash = rest.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash + 1 == rest.size()) return 0;
    long pid = 0;
    auto [end, ec] = std::from_chars(rest.data(), rest.data() + dash, pid);
    // The digits must fill the whole part up to the dash. A pid of 0 is rejected because 0 is the
    // "not a temporary" result, and kill() would take it as the caller's process group.
    if (ec != std::errc() || end != rest.data() + dash || pid <= 0) return 0;
    unsigned long counter = 0;
    auto [end2, ec2] = std::from_chars(rest.data() + dash + 1, rest.data() + rest.size(), counter);
    if (ec2 != std::errc() || end2 != rest.data() + rest.size()) return 0;
    return pid_t(pid);
}
} // namespace

bool AtomicFile::EnsureDirectory(const fs::path& directory, std::string* error) {
    std::error_code ec;
    if (fs::is_directory(directory, ec)) return true;
    fs::create_directories(directory, ec);
    std::error_code checkError;
    // Checks again after creating, since the path may exist as something other than a directory.
    if (ec || !fs::is_directory(directory, checkError)) {
        *error = "cannot create directory " + Quote(directory) + ": " + (ec ? ec.message() : "not a directory");
        return false;
    }
    return true;
}

bool AtomicFile::Write(const fs::path& directory, std::string_view name, std::string_view bytes,
                       std::string* error) {
    static std::atomic<unsigned long> counter{0};
    const fs::path target = directory / name;
    // The pid separates processes and the counter separates writes within one process, so two
    // writers of the same file do not share a temporary. It sits in the target's directory because
    // rename() cannot cross file systems.
    const fs::path temp = directory / ("." + std::string(name) + std::string(kTempMarker) +
                                       std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // O_EXCL makes an existing file of that name an error instead of writing into it.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        *error = OsError("cannot create", temp, errno);
        return false;
    }
    auto fail = [&](const char* what, int err) {
        *error = OsError(what, temp, err);
        ::unlink(temp.c_str());
        return false;
    };
    if (!WriteAll(fd, bytes)) {
        // Saved first, because close() may change errno before the message is built.
        const int err = errno;
        ::close(fd);
        return fail("cannot write", err);
    }
    // Must come before the rename, or a power cut could leave the new name pointing at data that
    // never reached the disk.
    if (::fsync(fd) != 0) {
        const int err = errno;
        ::close(fd);
        return fail("cannot sync", err);
    }
    if (::close(fd) != 0) return fail("cannot close", errno);
    // Numbered before the rename, so the kill points on both sides of it compare the same number.
    const long rename = ++g_renames;
    KillHereIf(rename, false);
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        *error = OsError("cannot replace", target, err);
        return false;
    }
    KillHereIf(rename, true);
    // The rename is only durable once the directory entry is on disk too.
    return SyncDirectory(directory, error);
}

AtomicFile::ReadStatus AtomicFile::Read(const fs::path& path, std::string* bytes, std::string* error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // Missing is an ordinary result: neither `bytes` nor `error` is touched.
        if (errno == ENOENT) return ReadStatus::Missing;
        *error = OsError("cannot open", path, errno);
        return ReadStatus::Failed;
    }
    struct stat info {};
    // Checks the opened descriptor, not the path, so the answer is about the very file that is
    // read below.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        *error = Quote(path) + " is not a regular file";
        return ReadStatus::Failed;
    }
    bytes->clear();
    bytes->reserve(size_t(info.st_size));
    char buffer[65536];
    // Reads until end of file; st_size only sizes the reservation, so a file that changes length
    // meanwhile is still read to its end.
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            *error = OsError("cannot read", path, errno);
            ::close(fd);
            return ReadStatus::Failed;
        }
        if (n == 0) break;
        bytes->append(buffer, size_t(n));
    }
    ::close(fd);
    return ReadStatus::Ok;
}

std::string AtomicFile::MoveAside(const fs::path& directory, std::string_view name, std::string* error) {
    const fs::path source = directory / name;
    for (int n = 1; n < 10000; ++n) {
        std::string aside = std::string(name) + ".corrupt-" + std::to_string(n);
        const fs::path target = directory / aside;
        // link() fails when the target exists, so an older copy is never overwritten.
        if (::link(source.c_str(), target.c_str()) == 0) {
            // Until this succeeds the file has both names; on failure both stay and the result is
            // empty.
            if (::unlink(source.c_str()) != 0) {
                *error = OsError("cannot remove", source, errno);
                return {};
            }
            // The move has already happened, so a sync failure only fills `error`. Callers judge
            // success by the returned name.
            SyncDirectory(directory, error);
            return aside;
        }
        if (errno == EEXIST) continue;
        if (errno == EPERM || errno == ENOTSUP || errno == EOPNOTSUPP) {
            // No hard links on this file system: check, then rename.
            struct stat info {};
            if (::lstat(target.c_str(), &info) == 0) continue;
            if (::rename(source.c_str(), target.c_str()) == 0) {
                SyncDirectory(directory, error);
                return aside;
            }
        }
        *error = OsError("cannot move aside", source, errno);
        return {};
    }
    *error = "too many corrupt copies of " + Quote(source);
    return {};
}

bool AtomicFile::Remove(const fs::path& directory, std::string_view name, std::string* error) {
    const fs::path path = directory / name;
    if (::unlink(path.c_str()) != 0) {
        if (errno == ENOENT) return true;
        *error = OsError("cannot delete", path, errno);
        return false;
    }
    return SyncDirectory(directory, error);
}

void AtomicFile::SetKillAtRename(long n, bool afterRename) {
    g_killAfter = afterRename;
    // Turns a relative count into an absolute number: after 5 renames, n = 1 stores 6, which the
    // next Write reaches. It is set after g_killAfter so the side is already chosen when the
    // number takes effect.
    g_killAt = n > 0 ? g_renames.load() + n : 0;
}

long AtomicFile::RenameCount() { return g_renames.load(); }

bool AtomicFile::IsTemporaryName(std::string_view name) { return TemporaryOwner(name) != 0; }

void AtomicFile::RemoveStaleTemporaries(const fs::path& directory) {
    std::error_code ec;
    fs::directory_iterator it(directory, ec), end;
    // The error_code form of increment ends the loop on failure instead of throwing; a missing
    // directory sets `ec` at once and nothing is done.
    for (; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const pid_t owner = TemporaryOwner(name);
        if (owner == 0) continue;
        // A live owner may be mid-write (or be us); only the dead leave litter.
        if (::kill(owner, 0) == 0 || errno == EPERM) continue;
        ::unlink(it->path().c_str());
    }
}

} // namespace engine
