#pragma once
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace storage_test {

/// A fresh directory under the system temp dir, removed with its contents.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

/// Points SaveStore and PreferenceStore at a temp dir for each test and
/// captures the log.
class StoreTest : public testing::Test {
protected:
    void SetUp() override;
    /// Drops every cached file, as a restart would.
    void Reopen();
    const std::filesystem::path& Dir() const { return _dir.Path(); }
    /// File names in Dir(), sorted.
    std::vector<std::string> Listing() const;

    TempDir _dir;
    engine::LogCapture _log;
};

std::string ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, std::string_view bytes);

struct ChildResult {
    int exitCode = -1;
    std::string output;
};
/// Runs the storage_child helper to completion.
ChildResult RunChild(const std::vector<std::string>& args);

/// A running storage_child whose stdout can be read line by line.
class ChildProcess {
public:
    explicit ChildProcess(const std::vector<std::string>& args);
    ~ChildProcess();
    /// Blocks until a whole line comes; empty at end of output.
    std::string ReadLine();
    /// Everything left until the child closes its output.
    std::string ReadAll();
    void Kill(int signal);
    /// Waits for the exit; the raw waitpid status.
    int Wait();

private:
    int _pid = -1;
    int _out = -1;
    std::string _buffer;
};

} // namespace storage_test
