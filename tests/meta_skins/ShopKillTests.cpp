// A child buying skins in a loop is SIGKILLed at random moments; every
// restart must find coins and skins that agree (each bought skin's price
// paid, no price paid without its skin) and nothing reported lost.
// SHOP_KILLS sets the number of kills (the default keeps ctest quick).
#include "ShopKillFamily.h"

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

namespace {

class Child {
public:
    Child(const std::string& dir, uint64_t seed, bool seedCoins = false) {
        int fds[2];
        if (pipe(fds) != 0) return;
        _pid = fork();
        if (_pid == 0) {
            dup2(fds[1], STDOUT_FILENO);
            close(fds[0]);
            close(fds[1]);
            const std::string s = std::to_string(seed);
            execl(SHOP_KILL_CHILD, SHOP_KILL_CHILD, dir.c_str(), s.c_str(), seedCoins ? "--seed-coins" : nullptr,
                  static_cast<char*>(nullptr));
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
    bool ReadLine(char& tag, int& coins, int& owned) { return _out && std::fscanf(_out, " %c %d %d", &tag, &coins, &owned) == 3; }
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

private:
    pid_t _pid = -1;
    FILE* _out = nullptr;
};

} // namespace

TEST(ShopKillTest, CoinsAndSkinsAlwaysAgreeAfterAKill) {
    const char* env = std::getenv("SHOP_KILLS");
    const int kills = env ? std::atoi(env) : 12;
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("ragdoll-shop-kill-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    {
        Child seeding(dir.string(), 1, true);
        const int status = seeding.Wait();
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the seeding run failed";
    }
    std::mt19937 rng(20261230);
    std::uniform_int_distribution<int> delayUs(0, 30000);
    int reportedOwned = 0, purchases = 0, oneMore = 0;
    for (int k = 0; k <= kills; ++k) {
        SCOPED_TRACE(testing::Message() << "restart " << k);
        Child child(dir.string(), 100 + static_cast<uint64_t>(k));
        char tag = 0;
        int coins = 0, owned = 0;
        ASSERT_TRUE(child.ReadLine(tag, coins, owned) && tag == 'S') << "the child did not start";
        EXPECT_EQ(coins + owned * shop_kill::kPrice, shop_kill::kCoins)
            << owned << " skins owned with " << coins << " coins: a price without its skin or a skin without its price";
        EXPECT_TRUE(owned == reportedOwned || owned == reportedOwned + 1)
            << owned << " skins found after " << reportedOwned << " were reported bought";
        if (owned != reportedOwned) ++oneMore;
        reportedOwned = owned;
        if (k == kills) break;
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        const int status = child.KillAndWait();
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the loop ended by itself";
        while (child.ReadLine(tag, coins, owned)) {
            ASSERT_EQ(tag, 'B');
            EXPECT_EQ(coins + owned * shop_kill::kPrice, shop_kill::kCoins);
            reportedOwned = owned;
            ++purchases;
        }
    }
    std::printf("%d kills, %d purchases reported, %d restarts found one more unreported purchase\n", kills, purchases, oneMore);
    std::filesystem::remove_all(dir);
}
