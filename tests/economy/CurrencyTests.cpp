// Currency handlers, rewards, spend settings and level payments on the
// shipped designer data, in a fresh save folder per test.
#include "../support/EngineFixture.h"

#include "economy/resources/CurrencyTransaction.h"
#include "economy/resources/KeysCurrencyHandler.h"
#include "economy/resources/MainCurrencyRewardSO.h"
#include "economy/resources/MainMoneyHandler.h"
#include "economy/resources/PremiumMoneyHandler.h"
#include "economy/resources/ResourceHandlerCreator.h"
#include "economy/resources/ResourceUtils.h"
#include "economy/resources/SpendMainCurrencySettings.h"
#include "economy/rewards/LevelRewardsManager.h"

#include "engine/data/Resources.h"
#include "engine/log/Log.h"
#include "engine/storage/SaveStore.h"

#include <limits>
#include <vector>

namespace {
// Runs coins, keys and premium money through direct changes, grouped transactions, rewards, rising
// prices and level payments, and checks balances, announcements and saved values. Calling
// StartEngine in the middle of a test stands for a restart, so whatever is read afterwards has to
// come from the save file. New players begin with 50 coins and no keys, and the expected sums
// build on that.
const char* kFile = "\xD0\xA1urrenciesData.sav";

class CurrencyTest : public EngineFixture {
protected:
    // Looked up on each call and not kept, because StartEngine restarts the engine in mid-test and
    // an old pointer should not be carried across.
    MainMoneyHandler* Coins() { return MainMoneyHandler::Instance(); }
    KeysCurrencyHandler* Keys() { return KeysCurrencyHandler::Instance(); }
    // Call it once per test: each call adds another recorder, and one change would then be listed
    // twice. It clears the list first, so only later changes are counted.
    void Watch() {
        updates.clear();
        Coins()->UpdateBalance.Add([this](const CurrencyUpdateData& d) { updates.push_back(d); });
    }
    std::vector<CurrencyUpdateData> updates;
};
} // namespace

TEST_F(CurrencyTest, NewPlayerStartsWithTheDesignerBalancesAndEveryChangeSurvivesARestart) {
    EXPECT_EQ(Coins()->Balance(), 50);
    EXPECT_EQ(Keys()->Balance(), 0);
    EXPECT_EQ(PremiumMoneyHandler::Instance()->Balance(), 0);
    Coins()->AddResource(25);
    Keys()->AddResource(2);
    ASSERT_TRUE(Coins()->TrySpend(10));
    // No pause, no quit: the process just ends.
    StartEngine();
    // 50 + 25 - 10 = 65.
    EXPECT_EQ(Coins()->Balance(), 65);
    EXPECT_EQ(Keys()->Balance(), 2);
    // One file, its name starting with the Cyrillic Es, one key per currency.
    EXPECT_TRUE(std::filesystem::exists(saveDir / kFile));
    // The Latin spelling looks the same on screen, so its absence is checked explicitly.
    EXPECT_FALSE(std::filesystem::exists(saveDir / "CurrenciesData.sav"));
    // The fallback of -1 differs from the saved value, so a key that was never written cannot
    // pass.
    EXPECT_EQ(engine::SaveStore::Load("CURRENCY_MAIN", -1, kFile), 65);
    EXPECT_EQ(engine::SaveStore::Load("keys_currency", -1, kFile), 2);
    // Premium money was not changed here, and the fallback 0 also accepts a key that has not been
    // written.
    EXPECT_EQ(engine::SaveStore::Load("CURRENCY_PREMIUM", 0, kFile), 0);
}

TEST_F(CurrencyTest, SpendingTheWholeBalanceWorksOneMoreOrANegativeAmountChangesNothing) {
    Watch();
    const int32_t balance = Coins()->Balance();
    // One more than the balance is the smallest amount that must be refused; the exact balance is
    // accepted further down.
    EXPECT_FALSE(Coins()->TrySpend(balance + 1));
    EXPECT_EQ(Coins()->Balance(), balance);
    {
        engine::LogCapture log;
        EXPECT_FALSE(Coins()->TrySpend(-1)) << "a negative spend must not add coins";
        Coins()->AddResource(-5);
        Coins()->RemoveResource(-5);
        // One error for each of the three negative calls. They are refused outright and not turned
        // into the opposite change.
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "MainMoneyHandler: can't spend a negative amount (-1)"));
    }
    EXPECT_EQ(Coins()->Balance(), balance);
    EXPECT_TRUE(updates.empty()) << "a refused change was announced";
    EXPECT_TRUE(Coins()->TrySpend(balance));
    EXPECT_EQ(Coins()->Balance(), 0);
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].oldBalance, balance);
    EXPECT_EQ(updates[0].newBalance, 0);
    StartEngine();
    // A saved zero has to be told apart from no save at all, which would bring back the starting
    // 50.
    EXPECT_EQ(Coins()->Balance(), 0);
}

TEST_F(CurrencyTest, RemovingMoreThanTheBalanceGoesNegativeAndAddingZeroIsStillAnnounced) {
    Watch();
    // Unlike TrySpend, this does not check the balance: 50 - 80 = -30.
    Coins()->RemoveResource(80);
    EXPECT_EQ(Coins()->Balance(), -30);
    Coins()->AddResource(0);
    // Adding zero still sends an update, with the old and new balance both -30.
    ASSERT_EQ(updates.size(), 2u);
    EXPECT_EQ(updates[0].newBalance, -30);
    EXPECT_EQ(updates[1].oldBalance, -30);
    EXPECT_EQ(updates[1].newBalance, -30);
}

TEST_F(CurrencyTest, SumsSaturateInsteadOfWrappingRound) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    // 50 plus the maximum would overflow, so the sum stops at the maximum.
    Coins()->AddResource(kMax);
    EXPECT_EQ(Coins()->Balance(), kMax);
    Coins()->AddResource(kMax);
    EXPECT_EQ(Coins()->Balance(), kMax);
    // Three removals are needed: the first gives 0, the second -kMax, which is still one above
    // kMin, and the third would pass kMin and is held there.
    Coins()->RemoveResource(kMax);
    Coins()->RemoveResource(kMax);
    Coins()->RemoveResource(kMax);
    EXPECT_EQ(Coins()->Balance(), kMin);
    StartEngine();
    EXPECT_EQ(Coins()->Balance(), kMin);
}

TEST_F(CurrencyTest, ATransactionWritesEveryCurrencyOrNone) {
    CurrencyTransaction pay;
    pay.Add(*Coins(), 40);
    pay.Add(*Keys(), 1);
    // Add only collects entries; the balances change here, to 50 + 40 = 90 coins and 0 + 1 key.
    ASSERT_TRUE(pay.Commit());
    EXPECT_EQ(Coins()->Balance(), 90);
    EXPECT_EQ(Keys()->Balance(), 1);

    engine::LogCapture log;
    CurrencyTransaction refused;
    refused.Add(*Coins(), 40);
    // The coin entry is valid on its own, so unchanged coins prove that one bad entry blocks the
    // whole transaction.
    refused.Add(*Keys(), -1);
    EXPECT_FALSE(refused.Commit());
    CurrencyTransaction tooDear;
    tooDear.Add(*Coins(), 10);
    // Two keys are asked for and one is there, so the 10 coins must not be added either.
    tooDear.Spend(*Keys(), 2);
    EXPECT_FALSE(tooDear.Commit());
    EXPECT_EQ(Coins()->Balance(), 90);
    EXPECT_EQ(Keys()->Balance(), 1);
    // The restart shows that the refused entries did not reach the save file.
    StartEngine();
    EXPECT_EQ(Coins()->Balance(), 90);
    EXPECT_EQ(Keys()->Balance(), 1);
}

TEST_F(CurrencyTest, CoinRewardRoundsToTheNearestWholeNumberHalvesToEven) {
    struct Case {
        int32_t amount;
        float multiplier;
        int32_t granted;
    };
    // The ties are 7.5 to 8, 2.5 to 2, 0.5 to 0 and 3.5 to 4. These multipliers have exact float
    // values, so the products are true halves and not near misses.
    const Case cases[] = {{5, 1.5f, 8}, {1, 2.5f, 2}, {3, 1.0f, 3}, {1, 0.5f, 0}, {7, 0.5f, 4}, {10, 0.25f, 2}, {5, 0.0f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.amount << " x " << c.multiplier);
        MainCurrencyRewardSO reward;
        reward.amountToAdd = c.amount;
        reward.RewardMultiplier = c.multiplier;
        EXPECT_EQ(reward.AmountToAdd(), c.granted);
        EXPECT_EQ(reward.ToString(), std::to_string(c.amount)) << "the text form ignores the multiplier";
        // Read again for each case, because the balance keeps growing through the loop.
        const int32_t before = Coins()->Balance();
        reward.Collect();
        EXPECT_EQ(Coins()->Balance(), before + c.granted);
    }
    MainCurrencyRewardSO reward;
    EXPECT_EQ(reward.RewardType(), "Main");
    EXPECT_EQ(reward.Id(), "Coins");
    EXPECT_EQ(reward.Sprite(), Coins()->CurrencyData()->Sprite());
}

TEST_F(CurrencyTest, RankingKeepsCollectableRewardsByWeightAndTiesInOrder) {
    struct Weighted : MainCurrencyRewardSO {
        float weight = 0;
        bool collectable = true;
        bool CanCollect() const override { return collectable; }
        float RewardWeight() const override { return weight; }
    };
    std::vector<std::shared_ptr<RewardSO>> rewards;
    const float weights[] = {1, 5, 3, 5, 0};
    for (int i = 0; i < 5; ++i) {
        auto r = std::make_shared<Weighted>();
        r->weight = weights[i];
        // The amount is the reward's index, so the expected lists below show which rewards were
        // picked and in what order.
        r->amountToAdd = i;
        r->collectable = i != 2;
        rewards.push_back(r);
    }
    auto amounts = [](const ResourceUtils::Rewards& list) {
        std::vector<int> out;
        // Casting to a reference throws if a reward has no amount, so a wrong type fails the test
        // instead of being skipped.
        for (const auto& r : list) out.push_back(dynamic_cast<IHasAmount&>(*r).Amount());
        return out;
    };
    // Index 2 cannot be collected. The rest weigh 1, 5, 5 and 0, so the best three are 1 and 3,
    // tied and in their original order, then 0.
    EXPECT_EQ(amounts(ResourceUtils::BestReward(rewards, 3)), (std::vector<int>{1, 3, 0}));
    // Asking for ten returns the four that qualify, lightest first, with the tie again in original
    // order.
    EXPECT_EQ(amounts(ResourceUtils::WorstReward(rewards, 10)), (std::vector<int>{4, 0, 1, 3}));
    EXPECT_TRUE(ResourceUtils::BestReward(rewards, 0).empty());
}

TEST_F(CurrencyTest, RisingPriceIsThePlayersStateSharedByEveryButtonOfTheAsset) {
    auto makePrice = [] {
        auto p = std::make_shared<SpendMainCurrencySettings>();
        p->_mainCurrencyValue = 20;
        p->_increaseDeltaValue = 15;
        // The price step is stored under this key, so separate objects with the same key share one
        // price.
        p->_offsetSaveKey = "test_unlock_random";
        return p;
    };
    auto price = makePrice();
    // A second object of the same asset stands for a second button after a reload.
    auto sameAsset = makePrice();
    price->SetSpendOffsetMultiplier(2);
    // 20 + 2 * 15 = 50, exactly the starting coins, so the first purchase empties the balance and
    // the second must fail.
    EXPECT_EQ(price->SpendValue(), 50);
    EXPECT_EQ(sameAsset->SpendValue(), 50);
    EXPECT_EQ(sameAsset->Text(), "50");
    EXPECT_TRUE(price->CanSpend());
    bool paid = false;
    // The result is read straight after the call, so the callback has to run before TrySpend
    // returns.
    price->TrySpend([&](bool ok) { paid = ok; });
    EXPECT_TRUE(paid);
    EXPECT_EQ(Coins()->Balance(), 0);
    EXPECT_FALSE(price->CanSpend());
    // The flag is still true from the first purchase, so finding it false proves the callback ran
    // and reported the refusal.
    price->TrySpend([&](bool ok) { paid = ok; });
    EXPECT_FALSE(paid);

    // Two buttons share one asset: it listens while either is shown.
    int refreshes = 0;
    price->OnRefresh.Add([&] { ++refreshes; });
    // Initialize and Dispose are counted in pairs. After two Initialize calls the first coin gives
    // one refresh, not two; after one Dispose the second coin still gives one; after the last
    // Dispose the third gives none.
    price->Initialize();
    price->Initialize();
    Coins()->AddResource(1);
    price->Dispose();
    Coins()->AddResource(1);
    price->Dispose();
    Coins()->AddResource(1);
    EXPECT_EQ(refreshes, 2);

    StartEngine();
    EXPECT_EQ(makePrice()->SpendValue(), 50) << "the price step was lost with the restart";
}

TEST_F(CurrencyTest, AWonLevelPaysByItsTypeAndABossPerfectAlsoPaysAKey) {
    LevelRewardsManager* rewards = LevelRewardsManager::Instance();
    struct Case {
        const char* type;
        bool perfect;
        int coins, keys;
    };
    // An unknown level type is paid like Default, and the key needs both the Boss type and a
    // perfect win.
    const Case cases[] = {{"Default", false, 20, 0}, {"Bonus", false, 35, 0}, {"Boss", false, 60, 0}, {"Boss", true, 60, 1},
                          {"Unknown", false, 20, 0}};
    // Running totals that start from the new player's balances and gather each case's pay.
    int32_t coins = 50, keys = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const LevelPayment paid = rewards->PayForWin(c.type, c.perfect);
        EXPECT_EQ(paid.Coins, c.coins);
        EXPECT_EQ(paid.Keys, c.keys);
        coins += c.coins;
        keys += c.keys;
        EXPECT_EQ(Coins()->Balance(), coins);
        EXPECT_EQ(Keys()->Balance(), keys);
    }
    const nlohmann::json report = rewards->Report();
    // Both Boss cases count as wins, but only the perfect one paid a key.
    EXPECT_EQ(report["paidByLevelType"]["Boss"]["wins"], 2);
    EXPECT_EQ(report["paidByLevelType"]["Boss"]["keys"], 1);
    // Coins paid leave out the starting 50: 20 + 35 + 60 + 60 + 20 = 195, for a balance of 245.
    EXPECT_EQ(report["coinsPaid"], coins - 50);
    EXPECT_EQ(report["coinsBalance"], coins);
    StartEngine();
    EXPECT_EQ(Coins()->Balance(), coins);
    EXPECT_EQ(Keys()->Balance(), keys);
}

TEST_F(CurrencyTest, HandlersAddedAtRunTimeLiveOnOnePersistentObject) {
    auto* first = ResourceHandlerCreator::GetHandler<PremiumMoneyHandler>();
    // Asking again must return the same handler and not add a second one, or two objects would
    // hold the same currency.
    auto* again = ResourceHandlerCreator::GetHandler<PremiumMoneyHandler>();
    EXPECT_EQ(first, again);
    EXPECT_EQ(first->GetSceneObject()->GetName(), "ResourceHandlers");
    // The shared object has to survive scene loads, since the handlers on it are used across
    // levels.
    EXPECT_TRUE(first->GetSceneObject()->IsDontDestroyOnLoad());
}
