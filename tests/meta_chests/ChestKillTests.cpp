// A child playing chest room visits is killed at every save of a visit
// (its key spend, each draw, each advert attempt, the close; before and after
// each file's replace), then at random moments. Every restart must find keys,
// coins and the open visit in agreement: never keys spent without their
// visit, never a prize twice, never a draw lost, nothing reported done missing.
// CHEST_KILLS sets the number of random kills (the default keeps ctest quick).
#include "ChestKillFamily.h"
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

using chest_kill::Found;

namespace {

// The shared kill child, read as this child's lines: a tag and the seven
// counts of `Found`.
class Child : public KillChild {
public:
    Child(const std::string& dir, const char* flag = nullptr, const std::string& value = {})
        : KillChild(CHEST_KILL_CHILD, KillChildArguments(dir, flag, value)) {}
    bool ReadLine(char& tag, Found& f) {
        Line line;
        if (!KillChild::ReadLine(line) || line.values.size() != 7) return false;
        tag = line.tag;
        int* fields[] = {&f.coins, &f.keys, &f.open, &f.drawn, &f.bestDrawn, &f.added, &f.shownOpened};
        for (size_t i = 0; i < 7; ++i) *fields[i] = static_cast<int>(line.values[i]);
        return true;
    }
};

std::string Describe(const Found& f) {
    return std::to_string(f.coins) + " coins, " + std::to_string(f.keys) + " keys, visit " + (f.open ? "open" : "closed") +
           " (" + std::to_string(f.drawn) + " drawn, best " + std::to_string(f.bestDrawn) + ", " + std::to_string(f.added) +
           " adverts, " + std::to_string(f.shownOpened) + " chests shown opened)";
}

class ChestKillTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("ragdoll-chest-kill-" + std::to_string(getpid()) + "-" +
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
        EXPECT_TRUE(f.Consistent()) << Describe(f) << ": keys spent without their visit, a prize granted twice or a draw lost";
        EXPECT_TRUE(f.Steps() == reported.Steps() || f.Steps() == reported.Steps() + 1)
            << Describe(f) << " found after " << Describe(reported) << " was reported";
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

TEST_F(ChestKillTest, AKillAtAnySaveOfAVisitLeavesItWholeOrUndone) {
    // A visit saves the currency file 13 times: the key spend, nine draws,
    // two advert attempts and the close; each is cut before and after its replace.
    constexpr int renames = 1 + chest_kill::kDrawsPerVisit + chest_kill::kAddsPerVisit + 1;
    Found reported{0, chest_kill::kKeys};
    for (int rename = 1; rename <= renames; ++rename)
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
    EXPECT_GT(f.Finished(), 0) << "the kills made no progress: " << Describe(f);
}

TEST_F(ChestKillTest, RandomKillsLeaveKeysPrizesAndTheVisitInAgreement) {
    const char* env = std::getenv("CHEST_KILLS");
    const int kills = env ? std::atoi(env) : 8;
    std::mt19937 rng(20261230);
    std::uniform_int_distribution<int> delayUs(0, 30000);
    Found reported{0, chest_kill::kKeys};
    int resumedOpen = 0;
    for (int k = 0; k <= kills; ++k) {
        SCOPED_TRACE(testing::Message() << "restart " << k);
        Child child(dir.string());
        reported = Restart(child, reported);
        resumedOpen += reported.open;
        if (k == kills) break;
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        const int status = child.KillAndWait();
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the loop ended by itself";
        reported = Drain(child, reported);
    }
    std::printf("%d kills, %d steps reported, %d visits finished, %d restarts resumed an open visit\n", kills, reported.Steps(),
                reported.Finished(), resumedOpen);
}
