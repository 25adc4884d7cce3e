// Daily rewards on a pinned Berlin calendar: what is due when, the popup's
// page, a bad list, and a claim cut in two by a failed (or killed) save.
#include "DailyTestSupport.h"

#include "economy/resources/CurrencyAccount.h"
#include "economy/resources/MainCurrencyRewardSO.h"
#include "economy/resources/MainMoneyHandler.h"
#include "meta/daily/BaseDailyRewardScreen.h"
#include "meta/daily/DailyRewardManager.h"
#include "meta/daily/DailyRewardScreenElement.h"
#include "meta/skins/ExampleSkinResourceHandler.h"
#include "ui/screens/ScreensManager.h"

#include "engine/log/Log.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {
using Keys = DailyRewardPlayerData::SaveKeys;

// Reward i pays 10 * (i + 1) coins, so a list of 10 pays 10 up to 100. The length isn't checked
// here: zero gives an empty list, and lengths that are no multiple of nine reach the manager as
// they are.
std::shared_ptr<DailyRewardGameDataSO> CoinList(int length) {
    auto list = std::make_shared<DailyRewardGameDataSO>();
    for (int i = 0; i < length; ++i) {
        auto coins = std::make_shared<MainCurrencyRewardSO>();
        coins->amountToAdd = 10 * (i + 1);
        list->rewards.push_back(coins);
    }
    return list;
}

// The real store, except that writes to one file fail (as if the game were killed before them).
class FailingFileStore final : public engine::ISaveStore {
public:
    FailingFileStore(std::shared_ptr<engine::ISaveStore> inner, std::string file) : _inner(std::move(inner)), _file(std::move(file)) {}
    bool Write(std::string_view f, std::string_view k, engine::SaveValue v) override {
        // The name is compared first, so a refused write returns false before the inner store is
        // touched or the value is moved.
        return f != _file && _inner->Write(f, k, std::move(v));
    }
    // Batches need the same refusal as single writes, or a save made through this path would still
    // reach the disk. A refused batch fails whole.
    bool WriteMany(std::string_view f, const std::vector<Change>& c) override { return f != _file && _inner->WriteMany(f, c); }
    bool Read(std::string_view f, std::string_view k, const Reader& r) override { return _inner->Read(f, k, r); }
    bool KeyExists(std::string_view f, std::string_view k) override { return _inner->KeyExists(f, k); }
    // Answers for the inner store, so a file whose writes were all refused shows as absent.
    bool FileExists(std::string_view f) override { return _inner->FileExists(f); }
    bool DeleteKey(std::string_view f, std::string_view k) override { return _inner->DeleteKey(f, k); }
    bool DeleteFile(std::string_view f) override { return _inner->DeleteFile(f); }
    bool DeleteAll() override { return _inner->DeleteAll(); }
    bool Flush(std::string_view f) override { return _inner->Flush(f); }
    std::vector<std::string> Keys(std::string_view f) override { return _inner->Keys(f); }

private:
    // Shared ownership keeps the wrapped store alive once this one has taken its place as the
    // backend.
    std::shared_ptr<engine::ISaveStore> _inner;
    std::string _file;
};

class DailyRewardTest : public DailyFixture {
protected:
    // Looked up at each call instead of being kept, so that calls made after StartEngine reach the
    // instance current by then.
    DailyRewardManager* Daily() { return DailyRewardManager::Instance(); }
    int Coins() { return MainMoneyHandler::Instance()->Balance(); }
    DailyRewardScreen* Popup() { return ScreensManager::Instance()->GetScreen<DailyRewardScreen>(); }
    // States come in the order of the popup's elements, so an index here is a slot on the shown
    // page, not a day in the whole list.
    std::vector<DailyRewardStates> States() {
        std::vector<DailyRewardStates> states;
        for (auto* e : Popup()->Elements()) states.push_back(e->State());
        return states;
    }
};
} // namespace

TEST_F(DailyRewardTest, TheFirstMenuOffersDayOneAndItsClaimMovesOnOnce) {
    BootScene();
    DailyRewardScreen* popup = Popup();
    ASSERT_TRUE(popup && popup->IsActive()) << "no daily popup at the first menu of a fresh install";
    // Stops the test here if the page isn't full, since slots 0 and 8 are indexed below.
    ASSERT_EQ(popup->Elements().size(), 9u);
    using S = DailyRewardStates;
    EXPECT_EQ(States(), (std::vector<S>{S::CurrentReceive, S::NotReceived, S::NotReceived, S::NotReceived, S::NotReceived,
                                        S::NotReceived, S::NotReceived, S::NotReceived, S::NotReceived}));
    EXPECT_EQ(popup->Elements()[0]->topText->GetText(), "1");
    EXPECT_EQ(popup->Elements()[0]->bottomText->GetText(), "25");
    EXPECT_EQ(popup->Elements()[8]->bottomText->GetText(), "Cowboy"); // a skin shows its name
    const int before = Coins();
    Tap(popup->claimButton);
    Tap(popup->claimButton); // the second tap of an impatient thumb during the hide
    Frames(40);
    EXPECT_EQ(Coins(), before + 25);
    EXPECT_FALSE(popup->IsActive());
    // The default of -1 tells a missing key from a stored index; 1 is the zero-based index of day
    // two.
    EXPECT_EQ(engine::SaveStore::Load(Keys::NEXT_TO_RECEIVE_INDEX_KEY, -1, Keys::FILE_PATH), 1);
    // The stored time is Berlin wall time: 10:00 on this winter date is 09:00 in UTC, so a date
    // saved in UTC would fail here.
    EXPECT_EQ(engine::SaveStore::Load(Keys::LAST_RECEIVE_DATE_TIME_KEY, engine::DateTime(), Keys::FILE_PATH),
              engine::DateTime(2027, 3, 5, 10, 0));

    // Today is done; asked without the check, tomorrow's page shows day 2 as current.
    EXPECT_FALSE(Daily()->StartDailyReward(true));
    ASSERT_TRUE(Daily()->StartDailyReward(false));
    Frames(2);
    EXPECT_EQ(States()[0], S::Received);
    EXPECT_EQ(States()[1], S::CurrentReceive);
}

TEST_F(DailyRewardTest, DueOnlyOnceANewLocalDayHasBegunSinceTheLastClaim) {
    ASSERT_TRUE(Daily()->RewardClaimed()); // 5 March 2027, 10:00 in Berlin
    struct Case {
        const char* when;
        engine::DateTime local;
        bool due;
    } cases[] = {
        {"the same evening", engine::DateTime(2027, 3, 5, 23, 59), false},
        {"just after local midnight (still the 5th in UTC)", engine::DateTime(2027, 3, 6, 0, 1), true},
        {"the same date a year later", engine::DateTime(2028, 3, 5, 10, 0), true},
        {"the clock set back a day", engine::DateTime(2027, 3, 4, 12, 0), false},
        {"the clock set back to the same date a year before", engine::DateTime(2026, 3, 5, 12, 0), false},
    };
    for (const Case& c : cases) {
        // Each row gives a local time and the clock takes UTC: 00:01 on 6 March becomes 23:01 on 5
        // March, which is why that row tells a local day from a UTC one.
        engine::SystemClock::SetFixed(engine::LocalCalendar::Zone()->ToUtc(c.local));
        EXPECT_EQ(Daily()->IsRewardDue(), c.due) << c.when;
        // The whole date counts, year included. In the rows with the clock set back both answers
        // are false, so "due" is not simply the opposite of "received today".
        EXPECT_EQ(Daily()->IsReceivedRewardToday(), c.local.Date() == engine::DateTime(2027, 3, 5)) << c.when;
    }
}

TEST_F(DailyRewardTest, AClockSetBackBeforeTheLastClaimGrantsNothing) {
    ASSERT_TRUE(Daily()->RewardClaimed());
    // Read after the valid claim, so the comparison below covers the refused attempts alone.
    const int coins = Coins();
    SetLocal(2027, 3, 5, 9, 0); // an hour before the claim
    engine::LogCapture log;
    EXPECT_FALSE(Daily()->RewardClaimed());
    SetLocal(2027, 2, 1, 9, 0);
    EXPECT_FALSE(Daily()->StartDailyReward(true));
    EXPECT_FALSE(Daily()->RewardClaimed());
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Daily()->playerData.nextToReceiveIndex, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "the clock stands before the last claim"));
}

TEST_F(DailyRewardTest, AListNotAPositiveMultipleOfNineIsReportedAndRefused) {
    // 10 leaves a remainder of 1, and 8 breaks both rules. 0 divides evenly by nine, so it's
    // reported only as too short.
    struct Case {
        int length;
        bool lessThanNine;
        bool notMultiple;
    } cases[] = {{10, false, true}, {8, true, true}, {0, true, false}, {18, false, false}};
    for (const Case& c : cases) {
        // A fresh capture for each row keeps an earlier row's errors from satisfying or spoiling
        // this one's checks.
        engine::LogCapture log;
        Daily()->SetGameData(CoinList(c.length));
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, "amount of rewards is less than 9"), c.lessThanNine) << c.length;
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, "amount of rewards must be a multiple of 9"), c.notMultiple) << c.length;
        const bool usable = c.length == 18;
        EXPECT_EQ(Daily()->IsRewardDue(), usable) << c.length;
        EXPECT_EQ(Daily()->CurrentStack().has_value(), usable) << c.length;
    }
    // A 10-item list: its second page holds the one day it has, nothing past the end.
    auto ten = CoinList(10);
    // Asked of the list directly, without the manager. Index 9 opens the second page of nine,
    // where 10 - 9 = 1 reward remains.
    const DailyRewardsStack page = ten->GetCurrentRewardsStack(9);
    ASSERT_EQ(page.stack.size(), 1u);
    EXPECT_EQ(page.stack[0].dayIndex, 9);
    EXPECT_EQ(page.currentRewardIndexInStack, 0);
    EXPECT_FALSE(ten->GetRewardForDay(10).has_value());
    Daily()->SetGameData(ten);
    const int coins = Coins();
    EXPECT_FALSE(Daily()->RewardClaimed());
    // Passing false skips the due check, so the refusal must come from the list and not from the
    // date.
    EXPECT_FALSE(Daily()->StartDailyReward(false));
    EXPECT_EQ(Coins(), coins);
}

TEST_F(DailyRewardTest, AClaimWhoseDaySaveFailedIsMendedAtTheNextStartNeitherLostNorRepeated) {
    const int coins = Coins();
    // The argument is evaluated before SetBackend runs, so the wrapper holds the store in use
    // until now. Only the day file is refused; the coins still go through.
    engine::SaveStore::SetBackend(std::make_shared<FailingFileStore>(engine::SaveStore::Backend(), Keys::FILE_PATH));
    {
        engine::LogCapture log;
        ASSERT_TRUE(Daily()->RewardClaimed()); // the coins are on disk; the day file is not
    }
    // Confirms the claim really was cut in two; with the day file written, the rest would pass
    // without any mending.
    EXPECT_FALSE(engine::SaveStore::FileExists(Keys::FILE_PATH));
    StartEngine(); // the next start, with a working disk
    // The balance shows the coins weren't paid again, and the index of 1 shows the claim was still
    // counted.
    EXPECT_EQ(Coins(), coins + 25);
    EXPECT_EQ(Daily()->playerData.nextToReceiveIndex, 1);
    EXPECT_FALSE(Daily()->IsRewardDue()) << "the mended claim must count for today";
    SetLocal(2027, 3, 6, 10, 0);
    ASSERT_TRUE(Daily()->RewardClaimed());
    EXPECT_EQ(Coins(), coins + 25 + 40);
    // A second restart checks that the mending isn't repeated: the index stays at 2 and the total
    // at 25 + 40 = 65 above the start.
    StartEngine();
    EXPECT_EQ(Daily()->playerData.nextToReceiveIndex, 2);
    EXPECT_EQ(Coins(), coins + 65);
}

TEST_F(DailyRewardTest, PagesTurnAfterDayNineAndTheListEndsForGood) {
    for (int day = 0; day < 9; ++day) {
        // Days 0 to 8 fall on 5 to 13 March, one claim on each.
        SetLocal(2027, 3, 5 + day, 10, 0);
        ASSERT_TRUE(Daily()->IsRewardDue()) << day;
        ASSERT_TRUE(Daily()->RewardClaimed()) << day;
    }
    const auto& owned = ExampleSkinResourceHandler::Instance()->PurchasedSkins();
    EXPECT_NE(std::find(owned.begin(), owned.end(), "cowboy"), owned.end()) << "day 9's skin was not granted";
    SetLocal(2027, 3, 14, 10, 0);
    std::optional<DailyRewardsStack> page = Daily()->CurrentStack();
    ASSERT_TRUE(page);
    ASSERT_EQ(page->stack.size(), 9u);
    // Day indexes run on through the whole list, 9 to 17 here, while the current slot starts again
    // at 0 on the new page.
    EXPECT_EQ(page->stack.front().dayIndex, 9);
    EXPECT_EQ(page->stack.back().dayIndex, 17);
    EXPECT_EQ(page->currentRewardIndexInStack, 0);
    // These claims run from 14 to 22 March and use up the last index, 17.
    for (int day = 9; day < 18; ++day) {
        SetLocal(2027, 3, 5 + day, 10, 0);
        ASSERT_TRUE(Daily()->RewardClaimed()) << day;
    }
    // Weeks after the last claim a new day has long begun, so only the end of the list can explain
    // the refusals.
    SetLocal(2027, 6, 1, 10, 0);
    EXPECT_FALSE(Daily()->IsRewardDue());
    EXPECT_FALSE(Daily()->StartDailyReward(false));
    EXPECT_FALSE(Daily()->RewardClaimed());
    // The end must also hold from the saved state: a restart may not begin the list again at day
    // one.
    StartEngine();
    EXPECT_FALSE(Daily()->StartDailyReward(false));
}
