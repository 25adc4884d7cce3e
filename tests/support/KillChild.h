#pragma once
// A child program of a kill test: started with its arguments, its output
// read one tagged line at a time ("X n n ..."), SIGKILLed whenever the test
// wants. The child prints a line only after what it reports was written, so
// a restart must find at least that much.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

class KillChild {
public:
    /// One output line: a tag and the numbers after it.
    struct Line {
        char tag = 0;
        std::vector<long long> values;
    };

    KillChild(const std::string& program, const std::vector<std::string>& args) {
        int fds[2];
        if (pipe(fds) != 0) return;
        _pid = fork();
        if (_pid == 0) {
            dup2(fds[1], STDOUT_FILENO);
            close(fds[0]);
            close(fds[1]);
            std::vector<char*> argv{const_cast<char*>(program.c_str())};
            for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(program.c_str(), argv.data());
            _exit(127);
        }
        close(fds[1]);
        _out = fdopen(fds[0], "r");
    }
    KillChild(const KillChild&) = delete;
    KillChild& operator=(const KillChild&) = delete;
    ~KillChild() {
        if (_pid > 0) {
            kill(_pid, SIGKILL);
            waitpid(_pid, nullptr, 0);
        }
        if (_out) fclose(_out);
    }

    /// The next line; false at the end of the output.
    bool ReadLine(Line& line) {
        char text[512];
        if (!_out || !std::fgets(text, sizeof text, _out)) return false;
        line = Line{};
        char* p = text;
        while (*p == ' ') ++p;
        if (!*p || *p == '\n') return ReadLine(line);
        line.tag = *p++;
        for (;;) {
            char* end = nullptr;
            const long long v = std::strtoll(p, &end, 10);
            if (end == p) break;
            line.values.push_back(v);
            p = end;
        }
        return true;
    }
    /// The wait status once the child has ended by itself.
    int Wait() {
        int status = 0;
        waitpid(_pid, &status, 0);
        _pid = -1;
        return status;
    }
    int KillAndWait() {
        kill(_pid, SIGKILL);
        return Wait();
    }
    static bool Killed(int status) { return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL; }
    static bool ExitedCleanly(int status) { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }

private:
    pid_t _pid = -1;
    FILE* _out = nullptr;
};

/// A child's arguments: its save folder, then an optional flag and its value.
inline std::vector<std::string> KillChildArguments(const std::string& dir, const char* flag = nullptr,
                                                   const std::string& value = {}) {
    std::vector<std::string> args{dir};
    if (flag) args.emplace_back(flag);
    if (flag && !value.empty()) args.push_back(value);
    return args;
}

/// A save folder of its own for one kill test, gone before and after.
class KillTestFolder {
public:
    explicit KillTestFolder(const std::string& name)
        : _path(std::filesystem::temp_directory_path() / ("ragdoll-" + name + "-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(_path);
    }
    ~KillTestFolder() { std::filesystem::remove_all(_path); }
    std::string Path() const { return _path.string(); }
    void Clear() const { std::filesystem::remove_all(_path); }

private:
    std::filesystem::path _path;
};

/// The number of kills: the environment variable `name` or, unset, `quick` (keeps ctest short).
inline int KillCount(const char* name, int quick) {
    const char* env = std::getenv(name);
    return env ? std::atoi(env) : quick;
}
