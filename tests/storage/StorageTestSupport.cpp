/*
 * Gives the storage tests scratch folders, raw file access and control of a helper process. One
 * pipe carries both stdout and stderr of the child, and the reading methods share a buffer, so
 * ReadAll can follow ReadLine without losing bytes. A ChildProcess is reaped once, by Wait or by
 * its destructor, while RunChild goes through start, drain and wait in one call.
 */
#include "StorageTestSupport.h"

#include "engine/storage/SaveStore.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace storage_test {
namespace fs = std::filesystem;

namespace {
// Should any code path reach for the default data directory, it lands in a
// throwaway folder, never in the real ~/.local/share.
struct KeepRealDataDirOutOfReach {
    std::string root;
    KeepRealDataDirOutOfReach() {
        std::string pattern = (fs::temp_directory_path() / "storage-xdg-XXXXXX").string();
        if (mkdtemp(pattern.data())) root = pattern;
        // Runs during static initialisation, before main, and children started later inherit the
        // variable through execv.
        setenv("XDG_DATA_HOME", root.c_str(), 1);
    }
    ~KeepRealDataDirOutOfReach() {
        std::error_code ec;
        if (!root.empty()) fs::remove_all(root, ec);
    }
} keepRealDataDirOutOfReach;
} // namespace

TempDir::TempDir() {
    std::string pattern = (fs::temp_directory_path() / "storage-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed";
    _path = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    fs::remove_all(_path, ec);
}

void StoreTest::SetUp() { Reopen(); }

void StoreTest::Reopen() { engine::SaveStore::SetDirectory(Dir()); }

std::vector<std::string> StoreTest::Listing() const {
    std::vector<std::string> names;
    // Directory iteration order is unspecified, hence the sort before tests compare names.
    for (const auto& entry : fs::directory_iterator(Dir())) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void WriteBytes(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

ChildProcess::ChildProcess(const std::vector<std::string>& args) {
    int fds[2];
    if (pipe(fds) != 0) return;
    std::vector<std::string> argv = {STORAGE_CHILD};
    argv.insert(argv.end(), args.begin(), args.end());
    _pid = fork();
    if (_pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        dup2(fds[1], STDERR_FILENO);
        close(fds[0]);
        close(fds[1]);
        std::vector<char*> raw;
        for (auto& a : argv) raw.push_back(a.data());
        raw.push_back(nullptr);
        execv(raw[0], raw.data());
        // Reached only when execv fails. Using _exit skips static destructors, which would
        // otherwise delete the parent's throwaway data folder from the forked copy.
        _exit(127);
    }
    // While the parent held this write end open, read would never report end of output and ReadAll
    // would hang.
    close(fds[1]);
    _out = fds[0];
}

ChildProcess::~ChildProcess() {
    if (_pid > 0) {
        kill(_pid, SIGKILL);
        Wait();
    }
    if (_out >= 0) close(_out);
}

std::string ChildProcess::ReadLine() {
    for (;;) {
        const size_t newline = _buffer.find('\n');
        if (newline != std::string::npos) {
            std::string line = _buffer.substr(0, newline);
            _buffer.erase(0, newline + 1);
            return line;
        }
        char chunk[4096];
        const ssize_t n = read(_out, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        // At end of output or on a read error, an unterminated last line is handed out once; later
        // calls return empty.
        if (n <= 0) return std::exchange(_buffer, {});
        _buffer.append(chunk, size_t(n));
    }
}

std::string ChildProcess::ReadAll() {
    std::string all = std::exchange(_buffer, {});
    char chunk[4096];
    for (;;) {
        const ssize_t n = read(_out, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return all;
        all.append(chunk, size_t(n));
    }
}

void ChildProcess::Kill(int signal) {
    if (_pid > 0) kill(_pid, signal);
}

int ChildProcess::Wait() {
    int status = 0;
    if (_pid > 0) {
        while (waitpid(_pid, &status, 0) < 0 && errno == EINTR) {
        }
        // Forgetting the pid keeps Kill and the destructor from signalling a reused one; a second
        // Wait returns 0.
        _pid = -1;
    }
    return status;
}

ChildResult RunChild(const std::vector<std::string>& args) {
    ChildProcess child(args);
    ChildResult result;
    // Drain before waiting: a child blocked on a full pipe would never exit.
    result.output = child.ReadAll();
    const int status = child.Wait();
    // Shell convention: exit 1 gives 1, death by SIGKILL (9) gives 137.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

} // namespace storage_test
