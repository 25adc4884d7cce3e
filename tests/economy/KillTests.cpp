// A child granting and spending in a loop is SIGKILLed at random moments;
// every restart must find the balances of the last operation it reported, or
// of one more that reached the disk just before the kill: never less, never
// half of a coins-and-key grant. ECONOMY_KILLS sets the number of kills
// (the default keeps ctest quick; the run used 250).
#include "KillOperations.h"

#include "../support/KillChild.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <thread>

using namespace kill_test;

namespace {
/// One "X coins keys" line; false at the end of the output.
bool ReadBalances(KillChild& child, char& tag, Balances& b) {
    KillChild::Line line;
    if (!child.ReadLine(line) || line.values.size() != 2) return false;
    tag = line.tag;
    b = {static_cast<int32_t>(line.values[0]), static_cast<int32_t>(line.values[1])};
    return true;
}

std::string Describe(const Balances& b) { return std::to_string(b.coins) + " coins, " + std::to_string(b.keys) + " keys"; }
} // namespace

TEST(CurrencyKillTest, EveryRestartFindsTheLastCompletedOperation) {
    const int kills = KillCount("ECONOMY_KILLS", 12);
    const KillTestFolder dir("economy-kill");
    std::mt19937 rng(20261230);
    std::uniform_int_distribution<int> delayUs(0, 25000);

    Balances last{50, 0}; // a new player: the shipped default balances
    bool first = true;
    int operations = 0, oneMore = 0;
    for (int k = 0; k <= kills; ++k) {
        SCOPED_TRACE(testing::Message() << "restart " << k);
        KillChild child(ECONOMY_KILL_CHILD, {dir.Path(), std::to_string(1000 + k)});
        char tag = 0;
        Balances start;
        ASSERT_TRUE(ReadBalances(child, tag, start) && tag == 'S') << "the child did not start";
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
        ASSERT_TRUE(ReadBalances(child, tag, b) && tag == 'B') << "the loop did not run";
        last = b;
        ++operations;
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        const int status = child.KillAndWait();
        ASSERT_TRUE(KillChild::Killed(status)) << "the loop ended by itself";
        while (ReadBalances(child, tag, b)) {
            ASSERT_EQ(tag, 'B');
            last = b;
            ++operations;
        }
    }
    std::printf("%d kills, %d operations reported, %d restarts found one more unreported operation\n", kills, operations,
                oneMore);
}
