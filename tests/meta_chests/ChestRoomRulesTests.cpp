// The chest room's keys, attempts and draws.
#include "ChestTestKit.h"

#include "meta/chests/ChestReward.h"

#include "engine/log/Log.h"

#include <map>
#include <set>

namespace {

/// A prize that writes nothing, for draws by the thousand.
class CountedPrize : public RewardSO {
    ENGINE_TYPE(CountedPrize, RewardSO)
public:
    bool CanCollect() const override { return true; }
    float RewardWeight() const override { return 0; }
    std::string RewardType() const override { return "Main"; }
    std::shared_ptr<engine::Sprite> Sprite() const override { return nullptr; }
    std::string Text() const override { return "prize"; }
    void Collect() override { ++collected; }
    int collected = 0;
    static void Reflect(engine::Reflector<CountedPrize>&) {}
};

/// Visits that spend no keys and store nothing (the key spend and the stored
/// visit have their own tests), so that thousands of them write nothing.
class FreeVisits : public ChestRoomManager {
    ENGINE_TYPE(FreeVisits, ChestRoomManager)
public:
    static void Reflect(engine::Reflector<FreeVisits>&) {}

protected:
    // FreeVisits keeps the manager's real opening and drawing rules and replaces only the payment
    // and the save. With a price of 0 the key balance stays put, so one SetKeys(3) serves all the
    // visits of a test.
    int32_t VisitPrice() const override { return 0; }
    // Returning true reports the visit as stored, though the transaction is left untouched and
    // nothing reaches the disk.
    bool Store(CurrencyTransaction&) override { return true; }
};

class ChestRoomRulesTest : public ChestFixture {};

TEST_F(ChestRoomRulesTest, TooFewKeysLeaveTheRoomShut) {
    ChestRoomManager* m = Manager(Settings());
    // 0 is the empty balance and 2 is one short of the 3 keys that open the room in the tests
    // below. Both must be refused without a partial spend, which is why the balance is compared
    // again at the end.
    for (int keys : {0, 2}) {
        SCOPED_TRACE(keys);
        SetKeys(keys);
        EXPECT_FALSE(m->CanShowScreen());
        EXPECT_FALSE(m->OpenChestRoom());
        EXPECT_FALSE(m->IsVisitOpen());
        // With no visit open, a draw gives null and an advert attempt is refused, so neither can
        // be used to get around the key price.
        EXPECT_EQ(m->TryOpenSlot(), nullptr);
        EXPECT_FALSE(m->AddSlots());
        EXPECT_EQ(Keys(), keys);
    }
    // A room that needs no keys still needs one: a visit is never free.
    auto free = Settings();
    free->CurrencyForOpenRoom = 0;
    m->_chestRoomSettings = free;
    SetKeys(0);
    EXPECT_FALSE(m->OpenChestRoom());
}

TEST_F(ChestRoomRulesTest, ConstructionValuesGiveThreeAttemptsOfThreeAndGrantAtTheDraw) {
    ChestRoomManager* m = Manager(Settings());
    // 5 keys, not 3: the extra two show that opening takes the whole balance and not just the
    // price.
    SetKeys(5);
    int baseOver = 0, allOver = 0, added = 0;
    m->OnBaseSlotsIsOver.Add([&] { ++baseOver; });
    m->OnAdditionalSlotsIsOver.Add([&] { ++allOver; });
    m->OnAddSlotsEvent.Add([&] { ++added; });
    ASSERT_TRUE(m->OpenChestRoom());
    EXPECT_EQ(Keys(), 0) << "the whole balance is spent";
    EXPECT_EQ(m->CurrentChestData().CanOpenSlotsCount, 3);
    EXPECT_FALSE(m->AddSlots()) << "no extra openings while some are left";

    const int before = CoinsBalance();
    int granted = 0;
    // Three attempts of three draws make nine. The pools hold only coin prizes here, so the cast
    // below finds an amount each time, and the running sum is compared after each draw to catch a
    // grant put off to the end of the visit.
    for (int attempt = 0; attempt < 3; ++attempt) {
        for (int i = 0; i < 3; ++i) {
            RewardSO* r = m->TryOpenSlot();
            ASSERT_TRUE(r);
            granted += dynamic_cast<MainCurrencyRewardSO*>(r)->amountToAdd;
            EXPECT_EQ(CoinsBalance(), before + granted) << "granted when drawn";
        }
        // The attempt's three openings are used up, so a fourth draw gives null. Only then does
        // AddSlots succeed, and only after the first two attempts, because the settings allow two
        // advert attempts.
        EXPECT_EQ(m->TryOpenSlot(), nullptr);
        if (attempt < 2) EXPECT_TRUE(m->AddSlots());
    }
    // The first two attempts run out with adverts still to come, the third with none left: two
    // base events against one final event.
    EXPECT_EQ(baseOver, 2);
    EXPECT_EQ(allOver, 1);
    EXPECT_EQ(added, 2);
    EXPECT_FALSE(m->AddSlots()) << "after the last advert attempt";
    EXPECT_EQ(added, 2);
}

TEST_F(ChestRoomRulesTest, AnAttemptDrawsEachOfItsPoolEntriesOnce) {
    auto s = Settings();
    // No advert attempts leaves a single attempt with index 0. The lowest index for the best prize
    // has to come down to 0 with it, so that the best prize belongs to that attempt.
    s->UnlockAttempts = 0;
    s->BestRewardAttemptIndexMin = 0;
    ChestRoomManager* m = Manager(s);
    SetKeys(3);
    ASSERT_TRUE(m->OpenChestRoom());
    // Copied before the draws, because a drawn prize leaves its pool and a reference would be
    // empty by the comparison.
    std::vector<std::shared_ptr<RewardSO>> pool = m->CurrentChestData().Pools()[0];
    std::vector<RewardSO*> drawn = OpenAll(m);
    ASSERT_EQ(drawn.size(), 3u);
    // Multisets ignore the order of the draws but keep repeats, and a pool may hold the same base
    // prize more than once.
    std::multiset<RewardSO*> a(drawn.begin(), drawn.end()), b;
    for (auto& r : pool) b.insert(r.get());
    EXPECT_EQ(a, b);
}

TEST_F(ChestRoomRulesTest, BestPrizeLandsInTheEligibleAttemptsAsDesigned) {
    struct Case {
        int attempts, minIndex;
        std::vector<double> share; // per attempt
    };
    // Attempts count from 0, so 2 adverts with minimum 2 leave only the last attempt: share 1.
    // With 3 adverts and minimum 1, attempt 1 takes half, attempt 2 half of what remains (0.25),
    // and the last attempt takes the rest (0.25), since the best prize must come once in each
    // visit.
    const std::vector<Case> cases = {{2, 2, {0, 0, 1}}, {3, 1, {0, 0.5, 0.25, 0.25}}};
    auto bestPrize = std::make_shared<CountedPrize>();
    SetKeys(3);
    auto* m = engine::SceneObject::Create("ChestRoomManager")->AddComponent<FreeVisits>();
    m->_chestRoomSettings = Settings();
    ASSERT_EQ(ChestRoomManager::Instance(), m);
    for (const Case& c : cases) {
        SCOPED_TRACE("attempts " + std::to_string(c.attempts) + ", minimum " + std::to_string(c.minIndex));
        auto s = std::make_shared<ChestRoomSettings>();
        s->BaseRewards = {std::make_shared<CountedPrize>(), std::make_shared<CountedPrize>()};
        s->FirstPriorityBestRewards = {bestPrize};
        s->UnlockAttempts = c.attempts;
        s->BestRewardAttemptIndexMin = c.minIndex;
        m->_chestRoomSettings = s;
        std::vector<int> inAttempt(c.share.size(), 0);
        const int seeds = 10000;
        for (int seed = 1; seed <= seeds; ++seed) {
            // One seed per visit makes a failure repeatable from the seed in its message. The
            // manager is handed a pointer to this local, so each turn of the loop must set it anew
            // before opening the room.
            engine::Random random(static_cast<uint64_t>(seed));
            m->SetRandom(&random);
            ASSERT_TRUE(m->OpenChestRoom());
            std::vector<RewardSO*> drawn = OpenAll(m);
            ASSERT_EQ(drawn.size(), static_cast<size_t>(3 * (c.attempts + 1)));
            const auto at = std::find(drawn.begin(), drawn.end(), bestPrize.get());
            ASSERT_NE(at, drawn.end()) << "seed " << seed;
            ASSERT_EQ(std::count(drawn.begin(), drawn.end(), bestPrize.get()), 1) << "seed " << seed;
            // Three draws make an attempt, so the position divided by 3 is its index: position 7
            // falls in attempt 2.
            ++inAttempt[static_cast<size_t>((at - drawn.begin()) / 3)];
            // Ends the visit, so that the next seed starts with freshly built pools.
            m->FinishChestRoom();
        }
        // The last generator went out of scope with the loop, so the manager must let go of its
        // pointer.
        m->SetRandom(nullptr);
        // For a share of 0.5 over 10000 visits the standard error is 0.005, so the tolerance of
        // 0.02 is four times that.
        for (size_t i = 0; i < c.share.size(); ++i)
            EXPECT_NEAR(inAttempt[i] / double(seeds), c.share[i], 0.02) << "attempt " << i;
    }
    // Two cases of 10000 visits with one best prize each. The same object is shared by both cases,
    // so its counter runs on.
    EXPECT_EQ(bestPrize->collected, 20000) << "every draw granted";
}

TEST_F(ChestRoomRulesTest, PrizeListsThatLeaveNothingToDrawKeepTheRoomShut) {
    auto noBase = Settings();
    noBase->BaseRewards.clear();
    auto noBest = Settings();
    // Settings() fills only this one list of best prizes, so clearing it leaves no best prize at
    // all.
    noBest->FirstPriorityBestRewards.clear();
    auto ownedOnly = Settings();
    auto skin = Skin("viking");
    Family({Skin("rookie")}, {skin});
    // Once collected, the skin can't be won again, so a base list holding only this skin counts as
    // empty and gives the same error as a cleared one.
    skin->Collect();
    ownedOnly->BaseRewards = {skin};
    const std::vector<std::pair<std::shared_ptr<ChestRoomSettings>, const char*>> cases = {
        {noBase, "BaseRewards has nothing"}, {noBest, "no best prize"}, {ownedOnly, "BaseRewards has nothing"}};
    ChestRoomManager* m = Manager(Settings());
    for (const auto& [settings, message] : cases) {
        SCOPED_TRACE(message);
        m->_chestRoomSettings = settings;
        SetKeys(4);
        // A new capture for each case: two of the cases expect the same message, and an earlier
        // one must not satisfy a later check.
        engine::LogCapture log;
        EXPECT_FALSE(m->OpenChestRoom());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, message));
        EXPECT_EQ(Keys(), 4) << "nothing spent";
        EXPECT_EQ(m->TryOpenSlot(), nullptr);
    }
}

TEST_F(ChestRoomRulesTest, OwnedSkinsAreNoPrizeAndChestsPickAgainEachVisit) {
    auto viking = Skin("viking");
    auto ninja = Skin("ninja");
    Family({Skin("rookie")}, {viking, ninja});
    auto s = Settings();
    // The preferred best prizes are skins; once both are owned the fallback is the best prize.
    s->FirstPriorityBestRewards = {viking, ninja};
    auto fallback = Coins(500);
    s->InfinityCollectionBestRewards = {fallback};
    auto chest = std::make_shared<ChestReward>();
    // While viking is not owned the chest may pick it, so it can be won from the chest as well as
    // by being the best prize.
    chest->_availableRewards = {viking, Coins(77)};
    s->BaseRewards = {chest};
    s->UnlockAttempts = 0;
    s->BestRewardAttemptIndexMin = 0;
    ChestRoomManager* m = Manager(s);

    int visits = 0;
    // Each visit has one attempt and draws its best prize, a skin not owned yet, so two visits are
    // enough to own both. The limit of 10 stops the loop if a visit grants no skin.
    while (viking->CanCollect() || ninja->CanCollect()) {
        ASSERT_LT(++visits, 10) << "every visit holds a skin not owned yet";
        SetKeys(3);
        ASSERT_TRUE(m->OpenChestRoom());
        EXPECT_TRUE(m->BestReward() == viking.get() || m->BestReward() == ninja.get());
        EXPECT_TRUE(m->BestReward()->CanCollect()) << "an owned skin is no best prize";
        OpenAll(m);
        m->FinishChestRoom();
    }
    SetKeys(3);
    ASSERT_TRUE(m->OpenChestRoom());
    EXPECT_EQ(m->BestReward(), fallback.get());
    EXPECT_EQ(dynamic_cast<MainCurrencyRewardSO*>(chest->Reward().get())->amountToAdd, 77) << "the chest leaves the owned skin out";
    m->FinishChestRoom();

    // A chest of two coin prizes: a pick held for the whole run would give the same one every visit.
    auto coins = std::make_shared<ChestReward>();
    coins->_availableRewards = {Coins(1), Coins(2)};
    std::set<RewardSO*> picks;
    auto plain = Settings();
    plain->BaseRewards = {coins};
    m->_chestRoomSettings = plain;
    // If both prizes are equally likely, 20 visits would all pick the same one with a chance of 2
    // in 2^20, about one in 500000.
    for (int visit = 0; visit < 20; ++visit) {
        SetKeys(3);
        ASSERT_TRUE(m->OpenChestRoom());
        // The chest's pick is read while the visit is open, without a draw.
        picks.insert(coins->Reward().get());
        m->FinishChestRoom();
    }
    EXPECT_EQ(picks.size(), 2u);
}

} // namespace

ENGINE_REGISTER(AnsweredAdverts)
ENGINE_REGISTER(CountedPrize)
ENGINE_REGISTER(FreeVisits)
