// The run report's economy figures add up: the start balance plus what was
// earned minus what was spent is the balance, and every change is counted
// under the source that made it.
#include "../support/EngineFixture.h"

#include "economy/resources/CurrencySource.h"
#include "economy/resources/KeysCurrencyHandler.h"
#include "economy/resources/MainMoneyHandler.h"
#include "economy/rewards/LevelRewardsManager.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

namespace {

class CurrencyFlowTest : public EngineFixture {
protected:
    MainMoneyHandler* Coins() { return MainMoneyHandler::Instance(); }
    KeysCurrencyHandler* Keys() { return KeysCurrencyHandler::Instance(); }
    nlohmann::json Report() { return LevelRewardsManager::Instance()->Report(); }
};

int64_t SumOf(const nlohmann::json& bySource) {
    int64_t sum = 0;
    for (const auto& [name, net] : bySource.items()) sum += net.get<int64_t>();
    return sum;
}

/// Start + earned - spent == balance, and the sources sum to earned - spent.
void ExpectFiguresAddUp(const nlohmann::json& e, const char* currency) {
    SCOPED_TRACE(currency);
    const std::string c = currency;
    const int64_t start = e[c + "AtStart"], earned = e[c + "Earned"], spent = e[c + "Spent"], balance = e[c + "Balance"];
    EXPECT_GE(earned, 0);
    EXPECT_GE(spent, 0);
    EXPECT_EQ(start + earned - spent, balance);
    EXPECT_EQ(SumOf(e[c + "BySource"]), earned - spent);
}

} // namespace

TEST_F(CurrencyFlowTest, EveryChangeIsCountedUnderTheSourceThatMadeIt) {
    const int32_t start = Coins()->Balance();
    LevelRewardsManager::Instance()->PayForWin("Boss", true); // 60 coins and a key, by the level's own path
    {
        CurrencySource daily(CurrencySource::DailyRewards);
        Coins()->AddResource(30);
    }
    {
        CurrencySource chests(CurrencySource::Chests);
        {
            CurrencySource shop(CurrencySource::Shop); // the innermost scope names the change
            ASSERT_TRUE(Coins()->TrySpend(40));
        }
        ASSERT_TRUE(Keys()->TrySpend(1));
    }
    Coins()->AddResource(5);                // no scope: "other"
    EXPECT_FALSE(Coins()->TrySpend(1 << 30)); // refused: nothing happened, nothing counted

    const nlohmann::json e = Report();
    EXPECT_EQ(e["coinsPaid"], 60) << "level payments only, as before";
    EXPECT_EQ(e["coinsEarned"], 95);
    EXPECT_EQ(e["coinsSpent"], 40);
    EXPECT_EQ(e["coinsBySource"], (nlohmann::json{{"levels", 60}, {"dailyRewards", 30}, {"shop", -40}, {"other", 5}}));
    EXPECT_EQ(e["keysBySource"], (nlohmann::json{{"levels", 1}, {"chests", -1}}));
    EXPECT_EQ(e["coinsBalance"], start + 55);
    ExpectFiguresAddUp(e, "coins");
    ExpectFiguresAddUp(e, "keys");
}

TEST_F(CurrencyFlowTest, ARunCountsFromItsStartNotFromTheSavedBalanceBeforeIt) {
    Coins()->AddResource(70);
    Keys()->AddResource(3);
    StartEngine(); // the next run reads 120 coins and 3 keys from the save
    nlohmann::json e = Report();
    EXPECT_EQ(e["coinsAtStart"], 120);
    EXPECT_EQ(e["coinsEarned"], 0);
    EXPECT_EQ(e["coinsBySource"], nlohmann::json::object());
    EXPECT_EQ(e["keysAtStart"], 3);
    ASSERT_TRUE(Keys()->TrySpend(2));
    e = Report();
    EXPECT_EQ(e["keysBySource"], (nlohmann::json{{"other", -2}}));
    ExpectFiguresAddUp(e, "coins");
    ExpectFiguresAddUp(e, "keys");
}

// The whole game: level payments, the daily reward at the first menu and the
// advert top-ups of the win screen, as the report of a real run counts them.
TEST(CurrencyFlowRun, AHeadlessAutoplaysFiguresAddUpAndMatchTheSaveFile) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("economy-flow-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string command = std::string(TEST_BINARY_DIR) + "/app/ragdoll --headless --autoplay --levels 4 --seed 7" +
                                " --frames 200000 --clock-start 2027-01-01T09:00:00Z --data-dir " + (dir / "save").string() +
                                " --report " + (dir / "r.json").string() + " 2>" + (dir / "log.txt").string();
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    std::ifstream in(dir / "r.json");
    const nlohmann::json e = nlohmann::json::parse(in)["economy"];
    ExpectFiguresAddUp(e, "coins");
    ExpectFiguresAddUp(e, "keys");
    EXPECT_EQ(e["coinsBySource"].value("levels", int64_t{0}), e["coinsPaid"].get<int64_t>()) << "payments and advert top-ups";
    EXPECT_GT(e["coinsBySource"].value("dailyRewards", int64_t{0}) + e["keysBySource"].value("dailyRewards", int64_t{0}), 0)
        << "the first menu's daily reward";
    std::ifstream saveFile(dir / "save" / "\xD0\xA1urrenciesData.sav");
    const nlohmann::json saved = nlohmann::json::parse(saveFile)["values"];
    EXPECT_EQ(saved["CURRENCY_MAIN"]["value"], e["coinsBalance"]);
    EXPECT_EQ(saved["keys_currency"]["value"], e["keysBalance"]);
    fs::remove_all(dir);
}
