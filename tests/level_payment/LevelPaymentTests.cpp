// A win's payment is owed in the progress save and paid in the coins' save:
// what one save holds and the other does not is settled at the next start,
// once; a failed coin write stays owed; a stored record that is not a
// payment pays nothing.
#include "../support/EngineFixture.h"

#include "core/save/StatisticsManager.h"
#include "economy/resources/CurrencyAccount.h"
#include "economy/resources/KeysCurrencyHandler.h"
#include "economy/resources/MainMoneyHandler.h"
#include "economy/rewards/LevelRewardsManager.h"

#include "engine/log/Log.h"

#include <filesystem>
#include <fstream>

namespace {
MainMoneyHandler* Coins() { return MainMoneyHandler::Instance(); }
LevelRewardsManager* Rewards() { return LevelRewardsManager::Instance(); }

/// A won boss level's progress save, with its payment owed; the payment itself not made.
void SaveWinWithoutPaying() {
    StatisticsManager::Instance()->RecordWin(false, [](engine::SaveBatch& b) { Rewards()->AddDuePayment(b, "Boss", true); });
}
} // namespace

class LevelPaymentTest : public EngineFixture {};

TEST_F(LevelPaymentTest, AWinSavedButNotPaidIsPaidAtTheNextStartAndNeverAgain) {
    SaveWinWithoutPaying();
    EXPECT_EQ(Coins()->Balance(), 50);

    engine::LogCapture log;
    StartEngine();
    LevelRewardsManager* rewards = Rewards();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "win 1 (Boss) was saved but not paid"));
    EXPECT_EQ(Coins()->Balance(), 110);
    EXPECT_EQ(KeysCurrencyHandler::Instance()->Balance(), 1);
    const nlohmann::json report = rewards->Report();
    EXPECT_EQ(report["recoveredPayments"], 1);
    EXPECT_EQ(report["coinsAtStart"], 110) << "the last run's payment is not this run's";
    EXPECT_EQ(report["coinsPaid"], 0);
    EXPECT_FALSE(rewards->LastPayment().has_value()) << "the win screen would fly an old payment";

    StartEngine();
    Rewards()->DummyCall();
    EXPECT_EQ(Coins()->Balance(), 110);
    const LevelPayment paid = Rewards()->PayDue();
    EXPECT_EQ(paid.Coins, 0) << "paid twice";
    EXPECT_EQ(Coins()->Balance(), 110);
}

TEST_F(LevelPaymentTest, APaymentWhoseSaveFailedStaysOwedAndIsPaidWithTheNextWin) {
    LevelRewardsManager* rewards = Rewards();
    EXPECT_EQ(rewards->PayForWin("Default", false).Coins, 20);
    // The coins' file cannot be replaced while a folder stands in its place.
    const std::filesystem::path coinsFile = saveDir / CurrencyAccount::SaveFilePath;
    std::filesystem::remove(coinsFile);
    std::filesystem::create_directories(coinsFile / "blocker");
    SaveWinWithoutPaying();
    engine::LogCapture log;
    const LevelPayment failed = rewards->PayDue();
    EXPECT_EQ(failed.Coins, 0);
    EXPECT_EQ(Coins()->Balance(), 70);
    EXPECT_EQ(rewards->Report()["failedPayments"], 1);

    std::filesystem::remove_all(coinsFile);
    const LevelPayment both = rewards->PayForWin("Default", false);
    EXPECT_EQ(both.Coins, 80) << "the boss win owed before and this one";
    EXPECT_EQ(both.Keys, 1);
    EXPECT_EQ(Coins()->Balance(), 150);
    StartEngine();
    EXPECT_EQ(Coins()->Balance(), 150);
    EXPECT_EQ(KeysCurrencyHandler::Instance()->Balance(), 1);
}

TEST_F(LevelPaymentTest, AStoredRecordThatIsNotAPaymentPaysNothingAndTheNextWinPays) {
    const nlohmann::json records[] = {5, "x", {{"win", -1}, {"levelType", "Boss"}, {"coins", 60}, {"keys", 1}},
                                      {{"win", 3}, {"levelType", "Boss"}, {"coins", 1e12}, {"keys", 1}},
                                      {{"win", 3}, {"coins", 60}, {"keys", 1}}};
    int32_t coins = 50;
    for (const nlohmann::json& record : records) {
        SCOPED_TRACE(record.dump());
        ASSERT_TRUE(engine::SaveStore::Save(LevelRewardsManager::DueKey, record));
        engine::LogCapture log;
        StartEngine();
        Rewards()->DummyCall();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "is not a payment; nothing is owed"));
        EXPECT_EQ(Coins()->Balance(), coins);
        EXPECT_EQ(Rewards()->PayForWin("Default", false).Coins, 20);
        coins += 20;
        EXPECT_EQ(Coins()->Balance(), coins);
    }
}
