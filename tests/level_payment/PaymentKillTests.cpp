// A win is saved in two files (its progress, then its coins): the child is
// killed just before and just after every save-file rename of two wins, and
// each restart must find every counted win paid exactly once (a boss win with
// a Perfect fatality pays 60 coins and 1 key; a new player has 50 coins).
#include "../support/KillChild.h"

#include <gtest/gtest.h>

#include <string>

namespace {
struct State {
    long long completed = 0, coins = 0, keys = 0;
};

bool Read(KillChild& child, char tag, State& s) {
    KillChild::Line line;
    if (!child.ReadLine(line) || line.tag != tag || line.values.size() != 3) return false;
    s = {line.values[0], line.values[1], line.values[2]};
    return true;
}

void ExpectEveryWinPaidOnce(const State& s) {
    EXPECT_EQ(s.coins, 50 + 60 * s.completed) << s.completed << " wins counted";
    EXPECT_EQ(s.keys, s.completed) << s.completed << " wins counted";
}
} // namespace

TEST(LevelPaymentKillTest, AKillAtAnySaveOfAWinLeavesEveryCountedWinPaidOnce) {
    const KillTestFolder dir("level-payment-kill");
    int kills = 0;
    for (const bool after : {false, true}) {
        for (int n = 1;; ++n) {
            SCOPED_TRACE(testing::Message() << "kill at rename " << n << (after ? " (just after)" : " (just before)"));
            dir.Clear();
            State reported;
            {
                KillChild child(LEVEL_PAYMENT_KILL_CHILD, {dir.Path(), "1", "2", std::to_string(n) + (after ? ":after" : "")});
                ASSERT_TRUE(Read(child, 'S', reported)) << "the child did not start";
                State won;
                while (Read(child, 'W', won)) reported = won;
                const int status = child.Wait();
                if (KillChild::ExitedCleanly(status)) break; // past the last rename of the two wins
                ASSERT_TRUE(KillChild::Killed(status)) << "the child failed (status " << status << ")";
                ++kills;
            }
            State restarted;
            {
                KillChild child(LEVEL_PAYMENT_KILL_CHILD, {dir.Path(), "2", "1"});
                ASSERT_TRUE(Read(child, 'S', restarted)) << "the restart did not start";
                ExpectEveryWinPaidOnce(restarted);
                EXPECT_TRUE(restarted.completed == reported.completed || restarted.completed == reported.completed + 1)
                    << restarted.completed << " wins found after " << reported.completed << " were reported";
                State next;
                ASSERT_TRUE(Read(child, 'W', next)) << "the restart did not win";
                ExpectEveryWinPaidOnce(next);
                ASSERT_TRUE(KillChild::ExitedCleanly(child.Wait()));
                restarted = next;
            }
            KillChild again(LEVEL_PAYMENT_KILL_CHILD, {dir.Path(), "3", "0"});
            State found;
            ASSERT_TRUE(Read(again, 'S', found));
            EXPECT_EQ(found.coins, restarted.coins) << "a second restart paid again";
            EXPECT_EQ(found.completed, restarted.completed);
        }
    }
    EXPECT_GE(kills, 8) << "two wins save at least four times; each was killed before and after";
}
