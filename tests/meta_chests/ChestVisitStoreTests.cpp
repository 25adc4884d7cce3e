// The paid visit kept in the currency file: a later run (a new manager over
// the same save) resumes it unpaid, with its draws and opened chests.
#include "ChestTestKit.h"

#include "economy/resources/CurrencyAccount.h"

#include "engine/storage/SaveStore.h"

#include <algorithm>

namespace {

// Checks that a paid visit outlives the manager that opened it. Manager opens and draws, then
// Restarted builds a second manager that reads the same currency file, which stands in for the
// next run of the game. Stored gives the raw JSON record, so a test can inspect it or write a
// state that a kill would leave. The keys are at 0 after paying, so a room that opens again
// without new keys can only be a resumed visit.
class ChestVisitStoreTest : public ChestFixture {
protected:
    /// A manager of a later run: it knows only what the save holds.
    ChestRoomManager* Restarted(std::shared_ptr<ChestRoomSettings> settings) {
        auto* m = engine::SceneObject::Create("ChestRoomManager")->AddComponent<ChestRoomManager>();
        m->_chestRoomSettings = std::move(settings);
        // Called after the settings are assigned, because the stored record names its prizes by
        // their place in the settings' lists and can't be read without them.
        m->Initialize();
        return m;
    }
    static nlohmann::json Stored() {
        // A missing key loads as a null JSON value.
        return engine::SaveStore::Load(ChestRoomManager::VisitSaveKey, nlohmann::json(), CurrencyAccount::SaveFilePath);
    }
    // Sizes are compared, not prizes: each call of Settings() makes new prize objects, so pointers
    // from two runs would differ.
    static std::vector<size_t> PoolSizes(const ChestRoomManager* m) {
        std::vector<size_t> sizes;
        for (const auto& pool : m->CurrentChestData().Pools()) sizes.push_back(pool.size());
        return sizes;
    }
};

TEST_F(ChestVisitStoreTest, AVisitLeftOpenIsResumedUnpaidWithItsDrawsAndOpenedChests) {
    SetKeys(3);
    ChestRoomManager* first = Manager(Settings());
    ASSERT_TRUE(first->OpenChestRoom());
    int bestDrawn = 0;
    // Slots 4 and 7 are neither first nor adjacent, so a resume that merely numbered the opened
    // chests from 0 would be caught.
    for (int slot : {4, 7}) {
        RewardSO* r = first->TryOpenSlot(slot);
        ASSERT_TRUE(r);
        // Adds 1 if this draw was the best prize. Which attempt holds it is random, so the count
        // goes on after the restart.
        bestDrawn += r == first->BestReward();
    }
    const int coins = CoinsBalance();
    const std::vector<size_t> sizes = PoolSizes(first);
    ASSERT_EQ(Keys(), 0);

    // Killed here: the next run finds the visit, with no keys left to pay again.
    ChestRoomManager* later = Restarted(Settings());
    EXPECT_TRUE(later->IsVisitOpen());
    EXPECT_TRUE(later->CanShowScreen()) << "a paid visit opens with no keys left";
    ASSERT_TRUE(later->OpenChestRoom());
    EXPECT_EQ(Keys(), 0) << "resumed without a new charge";
    EXPECT_EQ(CoinsBalance(), coins) << "no prize granted again";
    EXPECT_EQ(PoolSizes(later), sizes) << "the drawn prizes stay out of the pools";
    ASSERT_EQ(later->OpenedSlots().size(), 2u);
    EXPECT_EQ(later->OpenedSlots()[0].slot, 4);
    EXPECT_EQ(later->OpenedSlots()[1].slot, 7);
    // Three openings less the two used before the restart.
    EXPECT_EQ(later->CurrentChestData().CanOpenSlotsCount, 1);
    ASSERT_NE(later->BestReward(), nullptr);

    // The rest of the visit plays out: the best prize comes once, in the draws before or after.
    const int before = CoinsBalance();
    // Each manager is compared with its own best prize, as the two were given different settings
    // objects. Both halves together must find it once.
    for (RewardSO* r : OpenAll(later)) bestDrawn += r == later->BestReward();
    EXPECT_EQ(bestDrawn, 1);
    EXPECT_GT(CoinsBalance(), before);
    // Two chests from before the restart and seven after it: the one opening left, then two advert
    // attempts of three.
    EXPECT_EQ(later->OpenedSlots().size(), 9u);
    later->FinishChestRoom();
    EXPECT_FALSE(engine::SaveStore::KeyExists(ChestRoomManager::VisitSaveKey, CurrencyAccount::SaveFilePath));
    // A third manager with no keys: it could open the room only if a visit were still stored.
    ChestRoomManager* after = Restarted(Settings());
    EXPECT_FALSE(after->IsVisitOpen());
    EXPECT_FALSE(after->OpenChestRoom()) << "a finished visit is not resumed";
}

TEST_F(ChestVisitStoreTest, SavesWithoutOrWithAnUnreadableVisitHaveNone) {
    // The last two records have the right shape but wrong contents: b99 points past the three base
    // prizes, and the other claims 5 attempts left out of 2 with a single pool. Such records must
    // be dropped as a whole.
    const std::vector<std::pair<const char*, nlohmann::json>> cases = {
        {"no visit key (an older save)", nullptr},
        {"a text", "open"},
        {"a prize the settings lack", {{"slotsLeft", 3}, {"attemptsLeft", 2}, {"addSlots", 3}, {"attempts", 2},
                                       {"pools", {{"b99"}, {}, {}}}, {"opened", nlohmann::json::array()}, {"picks", nlohmann::json::object()}}},
        {"counts that do not match the pools", {{"slotsLeft", 3}, {"attemptsLeft", 5}, {"addSlots", 3}, {"attempts", 2},
                                                {"pools", {{"b0"}}}, {"opened", nlohmann::json::array()}, {"picks", nlohmann::json::object()}}},
    };
    for (const auto& [what, stored] : cases) {
        SCOPED_TRACE(what);
        if (stored.is_null()) engine::SaveStore::DeleteKey(ChestRoomManager::VisitSaveKey, CurrencyAccount::SaveFilePath);
        else engine::SaveStore::Save(ChestRoomManager::VisitSaveKey, stored, CurrencyAccount::SaveFilePath);
        // Without keys, opening could succeed only by resuming the stored record, so a refusal
        // shows that it was ignored.
        SetKeys(0);
        ChestRoomManager* m = Restarted(Settings());
        EXPECT_FALSE(m->IsVisitOpen());
        EXPECT_FALSE(m->OpenChestRoom());
        SetKeys(3);
        ASSERT_TRUE(m->OpenChestRoom()) << "a new paid visit opens";
        EXPECT_EQ(Keys(), 0);
        // The -1 marks a record without the field, so a missing visit can't pass for a new one.
        EXPECT_EQ(Stored().value("slotsLeft", -1), 3) << "and replaces what was stored";
        m->FinishChestRoom();
    }
}

TEST_F(ChestVisitStoreTest, ASkinWonJustBeforeAKillIsGrantedOnceOnResume) {
    auto viking = Skin("viking");
    Family({Skin("rookie")}, {viking});
    auto s = Settings();
    s->BaseRewards = {viking};
    // Two openings and one attempt give a pool of two prizes, the skin and the best one, so the
    // last draw has a known result.
    s->StartOpenSlotsCount = 2;
    s->UnlockAttempts = 0;
    s->BestRewardAttemptIndexMin = 0;
    SetKeys(3);
    ChestRoomManager* first = Manager(s);
    ASSERT_TRUE(first->OpenChestRoom());
    // What the draw of the skin writes before the skin's own file: the skin out
    // of the pool, its chest opened, and the grant marked pending.
    nlohmann::json record = Stored();
    auto& pool = record["pools"][0];
    // A JSON array erases by index here, so the found position is turned into a number first.
    pool.erase(std::find(pool.begin(), pool.end(), "b0") - pool.begin());
    // One of the two openings is used by the draw recorded below: chest 2 gave prize b0, the first
    // base prize, which is the skin.
    record["slotsLeft"] = 1;
    record["opened"].push_back({2, "b0"});
    record["pending"] = "b0";
    ASSERT_TRUE(engine::SaveStore::Save(ChestRoomManager::VisitSaveKey, record, CurrencyAccount::SaveFilePath));
    // The skin's own file is still unchanged, so the save now says drawn but not yet granted.
    ASSERT_TRUE(viking->CanCollect());

    ChestRoomManager* later = Restarted(s);
    ASSERT_TRUE(later->IsVisitOpen());
    // The grant came from Initialize alone, as OpenChestRoom has not been called on this manager.
    EXPECT_FALSE(viking->CanCollect()) << "the pending skin was granted on resume";
    const auto owned = StoredOwned();
    EXPECT_EQ(std::count(owned.begin(), owned.end(), "viking"), 1);
    // If the mark stayed, the next run would take the grant for unfinished again.
    EXPECT_FALSE(Stored().contains("pending")) << "and marked done in the save";
    EXPECT_EQ(later->CurrentChestData().CanOpenSlotsCount, 1);
    const int coins = CoinsBalance();
    ASSERT_TRUE(later->TryOpenSlot(5));
    EXPECT_EQ(CoinsBalance(), coins + 1000) << "the one prize left is the best one";
}

} // namespace
