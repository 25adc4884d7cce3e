// A child granting and spending in a loop is SIGKILLed at random moments;
// every restart must find the balances of the last operation it reported, or
// of one more that reached the disk just before the kill: never less, never
// half of a coins-and-key grant. ECONOMY_KILLS sets the number of kills
// (the default keeps ctest quick; the run used 250).
#include "KillOperations.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace kill_test;

namespace {
class Child {
public:
    Child(const std::string& dir, uint64_t seed) {
        int fds[2];
        if (pipe(fds) != 0) return;
        _pid = fork();
        if (_pid == 0) {
            dup2(fds[1], STDOUT_FILENO);
            close(fds[0]);
            close(fds[1]);
            const std::string s = std::to_string(seed);
            execl(ECONOMY_KILL_CHILD, ECONOMY_KILL_CHILD, dir.c_str(), s.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        _out = fdopen(fds[0], "r");
    }
    ~Child() {
        if (_pid > 0) {
            kill(_pid, SIGKILL);
            waitpid(_pid, nullptr, 0);
        }
        if (_out) fclose(_out);
    }
    /// One "X coins keys" line; false at the end of the output.
    bool ReadLine(char& tag, Balances& b) {
        return _out && std::fscanf(_out, " %c %d %d", &tag, &b.coins, &b.keys) == 3;
    }
    int KillAndWait() {
        kill(_pid, SIGKILL);
        int status = 0;
        waitpid(_pid, &status, 0);
        _pid = -1;
        return status;
    }

private:
    pid_t _pid = -1;
    FILE* _out = nullptr;
};

std::string Describe(const Balances& b) { return std::to_string(b.coins) + " coins, " + std::to_string(b.keys) + " keys"; }
} // namespace

TEST(CurrencyKillTest, EveryRestartFindsTheLastCompletedOperation) {
    const char* env = std::getenv("ECONOMY_KILLS");
    const int kills = env ? std::atoi(env) : 12;
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("ragdoll-economy-kill-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::mt19937 rng(20261230);
    std::uniform_int_distribution<int> delayUs(0, 25000);

    Balances last{50, 0}; // a new player: the shipped default balances
    bool first = true;
    int operations = 0, oneMore = 0;
    for (int k = 0; k <= kills; ++k) {
        SCOPED_TRACE(testing::Message() << "restart " << k);
        Child child(dir.string(), 1000 + static_cast<uint64_t>(k));
        char tag = 0;
        Balances start;
        ASSERT_TRUE(child.ReadLine(tag, start) && tag == 'S') << "the child did not start";
        bool allowed = false;
        for (const Balances& b : PossibleAfter(last)) allowed = allowed || b == start;
        if (first) allowed = start == last;
        EXPECT_TRUE(allowed) << "restart found " << Describe(start) << " after " << Describe(last) << " was reported";
        if (!first && !(start == last)) ++oneMore;
        first = false;
        if (k == kills) break;
        // The kill lands inside the loop: after its first operation, at a random moment.
        last = start;
        Balances b;
        ASSERT_TRUE(child.ReadLine(tag, b) && tag == 'B') << "the loop did not run";
        last = b;
        ++operations;
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        const int status = child.KillAndWait();
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the loop ended by itself";
        while (child.ReadLine(tag, b)) {
            ASSERT_EQ(tag, 'B');
            last = b;
            ++operations;
        }
    }
    std::printf("%d kills, %d operations reported, %d restarts found one more unreported operation\n", kills, operations,
                oneMore);
    std::filesystem::remove_all(dir);
}
