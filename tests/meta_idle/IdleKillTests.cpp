// A child buying card levels and collecting income is killed at every save
// of an upgrade and of a collection (before and after each file's replace),
// then at random moments; every restart must find coins, levels and
// collections that agree, and nothing that was reported done missing.
// IDLE_KILLS sets the number of random kills (the default keeps ctest quick).
#include "IdleKillFamily.h"
#include "../support/KillChild.h"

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

using idle_kill::Found;

namespace {

// The shared kill child, read as this child's lines: a tag and the four
// counts of `Found`.
class Child : public KillChild {
public:
    Child(const std::string& dir, const char* flag = nullptr, const std::string& value = {})
        : KillChild(IDLE_KILL_CHILD, KillChildArguments(dir, flag, value)) {}
    bool ReadLine(char& tag, Found& f) {
        Line line;
        if (!KillChild::ReadLine(line) || line.values.size() != 4) return false;
        tag = line.tag;
        f.coins = static_cast<int>(line.values[0]);
        f.force = static_cast<int>(line.values[1]);
        f.speed = static_cast<int>(line.values[2]);
        f.collections = static_cast<int>(line.values[3]);
        return true;
    }
};

std::string Describe(const Found& f) {
    return std::to_string(f.coins) + " coins, Force " + std::to_string(f.force) + ", Speed " + std::to_string(f.speed) +
           ", " + std::to_string(f.collections) + " collections";
}

class IdleKillTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("ragdoll-idle-kill-" + std::to_string(getpid()) + "-" +
                                                        testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        Child seeding(dir.string(), "--seed");
        const int status = seeding.Wait();
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the seeding run failed";
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    /// Starts the child, checks what it found against what was reported before, returns it.
    Found Restart(Child& child, const Found& reported) {
        char tag = 0;
        Found f;
        EXPECT_TRUE(child.ReadLine(tag, f) && tag == 'S') << "the child did not start";
        EXPECT_TRUE(f.Consistent()) << Describe(f) << ": a level without its price, a price without its level, or income paid twice";
        EXPECT_TRUE(f.Operations() == reported.Operations() || f.Operations() == reported.Operations() + 1)
            << Describe(f) << " found after " << Describe(reported) << " was reported";
        EXPECT_GE(f.force, reported.force);
        EXPECT_GE(f.speed, reported.speed);
        EXPECT_GE(f.collections, reported.collections);
        return f;
    }
    /// Reads the child's reports up to its death; the last one.
    Found Drain(Child& child, Found last) {
        char tag = 0;
        Found f;
        while (child.ReadLine(tag, f)) {
            EXPECT_EQ(tag, 'B');
            EXPECT_TRUE(f.Consistent()) << Describe(f);
            last = f;
        }
        return last;
    }

    std::filesystem::path dir;
};

} // namespace

TEST_F(IdleKillTest, AKillAtAnySaveOfAnUpgradeOrACollectionLeavesThemWholeOrUndone) {
    // Each operation saves the coins' file, then IdleData.sav: renames 1..6 are
    // a Force level, a Speed level and a collection, each cut before and after.
    Found reported{idle_kill::kCoins, 0, 0, 0};
    for (int rename = 1; rename <= 6; ++rename)
        for (const char* when : {"", ":after"}) {
            SCOPED_TRACE(testing::Message() << "killed at rename " << rename << when);
            Child child(dir.string(), "--kill-at", std::to_string(rename) + when);
            reported = Restart(child, reported);
            const int status = child.Wait();
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child was not killed at its rename";
            reported = Drain(child, reported);
        }
    Child last(dir.string());
    const Found f = Restart(last, reported);
    EXPECT_GT(f.Operations(), 6) << "the kills made no progress: " << Describe(f);
}

TEST_F(IdleKillTest, RandomKillsLeaveCoinsLevelsAndCollectionsInAgreement) {
    const char* env = std::getenv("IDLE_KILLS");
    const int kills = env ? std::atoi(env) : 8;
    std::mt19937 rng(20261230);
    std::uniform_int_distribution<int> delayUs(0, 30000);
    Found reported{idle_kill::kCoins, 0, 0, 0};
    int operations = 0;
    for (int k = 0; k <= kills; ++k) {
        SCOPED_TRACE(testing::Message() << "restart " << k);
        Child child(dir.string());
        reported = Restart(child, reported);
        if (k == kills) break;
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        const int status = child.KillAndWait();
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the loop ended by itself";
        reported = Drain(child, reported);
    }
    operations = reported.Operations();
    std::printf("%d kills, %d operations reported\n", kills, operations);
}
