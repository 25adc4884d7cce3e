// Daily missions on a pinned Berlin calendar: the day's set across restarts
// and midnight, targets, completion, bad catalogues, the game's events and
// the missions screen's claim.
#include "DailyTestSupport.h"

#include "../support/DuelEnding.h"

#include "core/states/GameStateManager.h"
#include "economy/resources/MainCurrencyRewardSO.h"
#include "economy/resources/MainMoneyHandler.h"
#include "meta/daily/BaseDailyRewardScreen.h"
#include "meta/missions/DailyMissionBase.h"
#include "meta/missions/DailyMissionExampleUi.h"
#include "meta/missions/DailyMissionExampleUiElement.h"
#include "meta/missions/DailyMissionManager.h"
#include "meta/missions/DailyMissionType.h"
#include "ui/screens/ScreensManager.h"

#include "engine/data/Resources.h"
#include "engine/log/Log.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Button.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {
// Runs the daily mission manager against a clock the tests set, and checks which set of missions
// is active and what progress it holds. Kind builds one catalogue entry with a coin reward, and
// SetCatalogue swaps such entries in and fills the set at once. The tests add progress directly or
// by playing a level, then move the clock, restart the engine or claim, and compare the set before
// and after. The clock has to be moved before the restart, the menu or StartMissions, since that
// is where the manager compares the day with the saved one.
std::shared_ptr<DailyMissionSettings> Kind(const std::string& type, int min, int max, int coins = 10) {
    auto kind = std::make_shared<DailyMissionSettings>();
    kind->DailyMissionType = type;
    kind->DailyMissionTarget = type;
    kind->MinValue = min;
    kind->MaxValue = max;
    auto reward = std::make_shared<MainCurrencyRewardSO>();
    reward->amountToAdd = coins;
    kind->Reward = reward;
    return kind;
}

class DailyMissionTest : public DailyFixture {
protected:
    // Looked up at each call and not kept, because tests restart the engine in between.
    DailyMissionManager* Missions() { return DailyMissionManager::Instance(); }
    /// Kind -> "current/target", the set as a player sees it.
    std::map<std::string, std::string> Set() {
        // Keyed by kind, so two sets compare equal whatever the order of their missions.
        std::map<std::string, std::string> set;
        for (const auto& m : Missions()->ActiveMissions()) set[m->Type()] = m->CurrentProgressText();
        return set;
    }
    /// One point of progress on every active mission.
    void Progress() {
        // Progress is addressed by kind, the way the game's events reach a mission, and not
        // through the mission object.
        for (const auto& m : Missions()->ActiveMissions()) Missions()->AddValueToMission(m->Type(), 1);
    }
    /// The shipped catalogue without the kind `type`.
    std::vector<std::shared_ptr<DailyMissionSettings>> ShippedWithout(const std::string& type) {
        // The entries are shared with the live catalogue, not copied, so a test must not change
        // them.
        std::vector<std::shared_ptr<DailyMissionSettings>> kinds;
        for (const auto& k : Missions()->availableMissionsSettings)
            if (k->DailyMissionType != type) kinds.push_back(k);
        return kinds;
    }
};
} // namespace

TEST_F(DailyMissionTest, ASameDayRestartKeepsTheSetAfterLocalMidnightANewOneIsDrawn) {
    ASSERT_EQ(Missions()->ActiveMissions().size(), 3u);
    Progress();
    const auto morning = Set();
    // The first two characters are compared with the slash, so 1/5 passes while 10/5 would not.
    for (const auto& [type, progress] : morning) EXPECT_EQ(progress.substr(0, 2), "1/") << type;

    // Later on the same local day. The clock is set before the start, because the start decides
    // whether the saved set still holds.
    SetLocal(2027, 3, 5, 23, 50);
    StartEngine();
    EXPECT_EQ(Set(), morning) << "a restart later the same day lost the day's set or its progress";

    SetLocal(2027, 3, 6, 0, 10); // 20 minutes later, but a new local day
    StartEngine();
    ASSERT_EQ(Missions()->ActiveMissions().size(), 3u);
    // Zero progress is the sign of a new set. The kinds are not compared, because a new day may
    // draw some of the same ones again.
    for (const auto& m : Missions()->ActiveMissions()) EXPECT_EQ(m->CurrentValue(), 0) << m->Type();
    // If the key were missing, the default date would be loaded and fail the comparison. Date()
    // drops the time of day.
    EXPECT_EQ(engine::SaveStore::Load(DailyMissionManager::LastActiveDateKey, engine::DateTime()).Date(),
              engine::DateTime(2027, 3, 6));
    // Gives the new set some progress, so that the zeros checked after the next jump mean
    // something.
    Progress();

    // The same calendar day of the next year is a new day too.
    SetLocal(2028, 3, 6, 9, 0);
    StartEngine();
    for (const auto& m : Missions()->ActiveMissions()) EXPECT_EQ(m->CurrentValue(), 0) << m->Type();
}

TEST_F(DailyMissionTest, AGameLeftOpenPastMidnightDrawsTheNewSetAtItsNextMenu) {
    Progress();
    SetLocal(2027, 3, 6, 0, 5);
    // No restart here: entering the menu is what makes the manager notice the new day.
    GameStateManager::Instance()->SetGameState(GameState::Menu);
    for (const auto& m : Missions()->ActiveMissions()) EXPECT_EQ(m->CurrentValue(), 0) << m->Type();
}

TEST_F(DailyMissionTest, TargetsAreDrawnFromMinToBelowMax) {
    // The upper bound is excluded: 3 to 6 can give 3, 4 or 5.
    Missions()->SetCatalogue({Kind("Test/Bounds", 3, 6)}, 1);
    std::set<int> targets;
    for (int day = 1; day <= 200; ++day) {
        // The clock goes back to the same base before each advance, so the loop reaches days 1 to
        // 200 after it one by one. Without the reset the advances would add up.
        SetLocal(2027, 3, 5, 10, 0);
        engine::SystemClock::Advance(engine::TimeSpan::FromDays(day));
        Missions()->StartMissions();
        ASSERT_EQ(Missions()->ActiveMissions().size(), 1u);
        targets.insert(Missions()->ActiveMissions()[0]->TargetValue());
    }
    // If the three targets are equally likely, the chance that 200 draws miss a given one is
    // (2/3)^200, far too small to matter.
    EXPECT_EQ(targets, (std::set<int>{3, 4, 5}));
    // Equal bounds would leave an empty range under the rule above, so they are a case of their
    // own and give exactly that value.
    Missions()->SetCatalogue({Kind("Test/Fixed", 4, 4)}, 1);
    EXPECT_EQ(Missions()->ActiveMissions()[0]->TargetValue(), 4);
}

TEST(DailyMissionBaseTest, PassingTheTargetCompletesOnceAndLaterProgressIsIgnored) {
    DailyMissionBase mission;
    // A bare mission without manager, catalogue or save, so the counters see only its own events.
    mission.StartMission(5);
    int completed = 0, changed = 0;
    mission.OnCompleted.Add([&](DailyMissionBase*) { ++completed; });
    mission.OnMissionProgressChanged.Add([&](DailyMissionBase*) { ++changed; });
    mission.AddValue(10);
    EXPECT_EQ(mission.CurrentValue(), 10); // no clamp
    EXPECT_TRUE(mission.IsCompleted());
    EXPECT_EQ(completed, 1);
    // A completed mission ignores further progress altogether: the value stays at 10 and neither
    // event fires again, so a reward tied to completion can't be triggered twice.
    mission.AddValue(3);
    EXPECT_EQ(mission.CurrentValue(), 10);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(mission.CurrentProgressText(), "10/5");

    DailyMissionBase skipped;
    skipped.StartMission(4);
    int skippedCompletions = 0;
    skipped.OnCompleted.Add([&](DailyMissionBase*) { ++skippedCompletions; });
    // Skipping raises the value to the target and marks the mission completed, but without the
    // completion event, so listeners don't take it for one the player finished.
    skipped.SkipMission();
    EXPECT_TRUE(skipped.IsCompleted());
    EXPECT_EQ(skipped.CurrentValue(), 4);
    EXPECT_EQ(skippedCompletions, 0);
}

TEST_F(DailyMissionTest, KindsWithBadBoundsAreLeftOutWithAnError) {
    // The capture has to exist before SetCatalogue, which reports the bad kinds while it takes the
    // list in.
    engine::LogCapture log;
    Missions()->SetCatalogue({Kind("Test/Zero", 0, 3), Kind("Test/Negative", -2, 4), Kind("Test/Upside", 5, 2),
                              Kind("Test/Good", 1, 3), Kind("Test/Good", 2, 3)},
                             1);
    // Of five entries, two fail on a minimum below 1 and one on a maximum below its minimum. The
    // last repeats a kind already taken, and since progress is kept by kind, two entries of one
    // kind could not be told apart.
    ASSERT_EQ(Missions()->Catalogue().size(), 1u);
    EXPECT_EQ(Missions()->Catalogue()[0]->DailyMissionType, "Test/Good");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Test/Zero): MinValue must be 1 or more, not 0"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Test/Negative): MinValue must be 1 or more, not -2"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Test/Upside): MaxValue 2 is below MinValue 5"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "a second kind with this DailyMissionType"));
    for (const auto& m : Missions()->ActiveMissions()) EXPECT_GE(m->TargetValue(), 1);
}

TEST_F(DailyMissionTest, ACatalogueSmallerThanTheCountIsReportedOnceAndKeepsItsProgress) {
    const auto kinds = std::vector{Kind(DailyMissionType::WinLevels, 3, 6), Kind(DailyMissionType::RingOuts, 2, 4)};
    {
        // Counts only the errors of the first call: one for the whole catalogue, not one for each
        // place left empty.
        engine::LogCapture log;
        Missions()->SetCatalogue(kinds, 3);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "fewer than dailyMissionsCount 3"));
    }
    ASSERT_EQ(Missions()->ActiveMissions().size(), 2u);
    // Two active missions where three are wanted must not look like an incomplete set to be drawn
    // again. The progress added here would be lost if it did.
    Progress();
    const auto before = Set();
    Missions()->SetCatalogue(kinds, 3); // the next start of the same day
    EXPECT_EQ(Set(), before) << "a small catalogue wiped the day's progress";
}

TEST_F(DailyMissionTest, ASavedKindThatLeftTheCatalogueIsDroppedAndTheOthersKeepTheirProgress) {
    ASSERT_EQ(Missions()->ActiveMissions().size(), 3u);
    Progress();
    const auto before = Set();
    // Copied as a string, because the restart below replaces the mission objects.
    const std::string gone = Missions()->ActiveMissions()[1]->Type();
    // The restart brings the day's set back from the save, so the smaller catalogue then meets a
    // mission it no longer knows.
    StartEngine();
    engine::LogCapture log;
    Missions()->SetCatalogue(ShippedWithout(gone), 3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Daily mission " + gone + " is no longer in the catalogue"));
    const auto after = Set();
    // The free place is filled from the remaining kinds, so the set is back to three. This needs
    // at least four kinds in the shipped catalogue.
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after.count(gone), 0u);
    for (const auto& [type, progress] : before)
        if (type != gone) EXPECT_EQ(after.at(type), progress) << type;
}

TEST_F(DailyMissionTest, AWonLevelARingOutAndTheCoinsItPaidAreCounted) {
    BootScene();
    // Today's reward out of the way, so the menu is free.
    if (auto* daily = ScreensManager::Instance()->GetScreen<DailyRewardScreen>(); daily && daily->IsActive()) {
        // The claim pays coins, so it has to come before the balance and the progress are noted
        // below.
        Tap(daily->claimButton);
        Frames(40);
    }
    // A completed mission stops counting, so the targets lie well above the single win and single
    // ring-out played here.
    Missions()->SetCatalogue({Kind(DailyMissionType::WinLevels, 5, 5), Kind(DailyMissionType::RingOuts, 5, 5),
                              Kind(DailyMissionType::EarnCoins, 500, 500)},
                             3);
    // Kinds already active today keep their progress (the claimed daily coins count as earned).
    std::map<std::string, int> before;
    for (const auto& m : Missions()->ActiveMissions()) before[m->Type()] = m->CurrentValue();
    // Taken at the same moment as the progress, so that the coins and the EarnCoins mission are
    // measured over the same stretch of play.
    const int coins = MainMoneyHandler::Instance()->Balance();
    GameStateManager::Instance()->SetGameState(GameState::Game);
    Frames(10);
    ASSERT_TRUE(duel_ending::KillLoser(true)); // a death without a blow: a ring-out
    // The limit of 900 frames makes a level that doesn't end fail at the check below instead of
    // hanging the run.
    for (int i = 0; i < 900 && GameStateManager::Instance()->GetGameState() == GameState::Game; ++i) {
        duel_ending::StopGradingIfShown();
        Frames(1);
    }
    ASSERT_EQ(GameStateManager::Instance()->GetGameState(), GameState::Finish);
    Frames(120); // the won coins fly in
    // Only the difference counts, since a kind may have started with progress. A kind missing from
    // the map reads as 0.
    auto gained = [&](const char* type) { return Missions()->FindActive(type)->CurrentValue() - before[type]; };
    EXPECT_EQ(gained(DailyMissionType::WinLevels), 1);
    EXPECT_EQ(gained(DailyMissionType::RingOuts), 1);
    const int earned = MainMoneyHandler::Instance()->Balance() - coins;
    EXPECT_GT(earned, 0);
    // Compared with the balance itself and not a fixed amount, so the test holds whatever the
    // level pays.
    EXPECT_EQ(gained(DailyMissionType::EarnCoins), earned);
}

TEST_F(DailyMissionTest, ClaimingOnTheScreenPaysOnceAndBringsAKindThatWasNotActive) {
    BootScene();
    // Three kinds for two places leave exactly one idle, so the replacement after a claim is known
    // in advance. Test/A pays 30 and the others 10, so the reward is read from whichever mission
    // comes first.
    Missions()->SetCatalogue({Kind("Test/A", 2, 2, 30), Kind("Test/B", 2, 2), Kind("Test/C", 2, 2)}, 2);
    std::set<std::string> before;
    for (const auto& m : Missions()->ActiveMissions()) before.insert(m->Type());
    DailyMissionBase* done = Missions()->ActiveMissions()[0].get();
    // Kept as a string, because the claim replaces the mission and the pointer must not be used
    // after it.
    const std::string doneType = done->Type();
    const int reward = done->MissionSettings()->Reward ? static_cast<MainCurrencyRewardSO*>(done->MissionSettings()->Reward.get())->amountToAdd : 0;
    Missions()->AddValueToMission(doneType, 2);
    ASSERT_TRUE(done->IsCompleted());

    auto* screen = ScreensManager::Instance()->ShowPopup<DailyMissionExampleUi>();
    ASSERT_TRUE(screen);
    Frames(30);
    ASSERT_EQ(screen->Elements().size(), 2u);
    DailyMissionExampleUiElement* element = screen->Elements()[0];
    ASSERT_EQ(element->Mission(), done);
    const int coins = MainMoneyHandler::Instance()->Balance();
    element->ClaimButtonClicked();
    // No frame runs between the two clicks, so the row still exists for the second one. It must
    // not pay again, which the balance below checks.
    element->ClaimButtonClicked(); // a second tap before the row is gone
    Frames(5);
    EXPECT_EQ(MainMoneyHandler::Instance()->Balance(), coins + reward);
    ASSERT_EQ(Missions()->ActiveMissions().size(), 2u);
    std::set<std::string> after;
    for (const auto& m : Missions()->ActiveMissions()) after.insert(m->Type());
    EXPECT_EQ(after.count(doneType), 0u);
    std::string idle; // the one kind that was not active
    // The set held two of the three kinds before the claim, so the loop finds exactly one that was
    // missing.
    for (const char* t : {"Test/A", "Test/B", "Test/C"})
        if (!before.count(t)) idle = t;
    EXPECT_EQ(after.count(idle), 1u) << "the replacement was not the kind that was idle";
    EXPECT_EQ(screen->Elements().size(), 2u) << "the replacement got no row";
}
