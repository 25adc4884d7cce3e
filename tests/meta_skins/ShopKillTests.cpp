// A child buying skins in a loop is SIGKILLed at random moments; every
// restart must find coins and skins that agree (each bought skin's price
// paid, no price paid without its skin) and nothing reported lost.
// SHOP_KILLS sets the number of kills (the default keeps ctest quick).
#include "ShopKillFamily.h"

#include "../support/KillChild.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <thread>

namespace {
/// One "X coins owned" line; false at the end of the output.
bool ReadLine(KillChild& child, char& tag, int& coins, int& owned) {
    KillChild::Line line;
    if (!child.ReadLine(line) || line.values.size() != 2) return false;
    tag = line.tag;
    coins = static_cast<int>(line.values[0]);
    owned = static_cast<int>(line.values[1]);
    return true;
}
} // namespace

TEST(ShopKillTest, CoinsAndSkinsAlwaysAgreeAfterAKill) {
    const int kills = KillCount("SHOP_KILLS", 12);
    const KillTestFolder dir("shop-kill");
    {
        KillChild seeding(SHOP_KILL_CHILD, {dir.Path(), "1", "--seed-coins"});
        ASSERT_TRUE(KillChild::ExitedCleanly(seeding.Wait())) << "the seeding run failed";
    }
    std::mt19937 rng(20261230);
    std::uniform_int_distribution<int> delayUs(0, 30000);
    int reportedOwned = 0, purchases = 0, oneMore = 0;
    for (int k = 0; k <= kills; ++k) {
        SCOPED_TRACE(testing::Message() << "restart " << k);
        KillChild child(SHOP_KILL_CHILD, {dir.Path(), std::to_string(100 + k)});
        char tag = 0;
        int coins = 0, owned = 0;
        ASSERT_TRUE(ReadLine(child, tag, coins, owned) && tag == 'S') << "the child did not start";
        EXPECT_EQ(coins + owned * shop_kill::kPrice, shop_kill::kCoins)
            << owned << " skins owned with " << coins << " coins: a price without its skin or a skin without its price";
        EXPECT_TRUE(owned == reportedOwned || owned == reportedOwned + 1)
            << owned << " skins found after " << reportedOwned << " were reported bought";
        if (owned != reportedOwned) ++oneMore;
        reportedOwned = owned;
        if (k == kills) break;
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        const int status = child.KillAndWait();
        ASSERT_TRUE(KillChild::Killed(status)) << "the loop ended by itself";
        while (ReadLine(child, tag, coins, owned)) {
            ASSERT_EQ(tag, 'B');
            EXPECT_EQ(coins + owned * shop_kill::kPrice, shop_kill::kCoins);
            reportedOwned = owned;
            ++purchases;
        }
    }
    std::printf("%d kills, %d purchases reported, %d restarts found one more unreported purchase\n", kills, purchases, oneMore);
}
