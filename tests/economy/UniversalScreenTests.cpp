// The universal screen's counters and the coin fly, on the shipped templates.
#include "../support/EngineFixture.h"

#include "economy/animation/CurrencyAnimationController.h"
#include "economy/resources/KeysCurrencyHandler.h"
#include "economy/resources/MainMoneyHandler.h"
#include "ui/screens/ScreensManager.h"
#include "ui/universal/CommonUniversalScreen.h"

#include "engine/core/SceneObject.h"
#include "engine/data/Resources.h"
#include "engine/mobile/Haptics.h"
#include "engine/ui/Text.h"

namespace {
// Each test starts on a fresh engine with a ScreensManager and the universal screen it made, not
// yet shown, so a test calls Show itself. In currencyAnimateInfos entry 0 is the coin counter and
// entry 1 the key counter.
class UniversalScreenTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* o = engine::SceneObject::Create("ScreensManager");
        // The object stays inactive until both templates are set, so nothing that waits for
        // activation runs without them.
        o->SetActive(false);
        auto* m = o->AddComponent<ScreensManager>();
        m->universalScreenTemplate = engine::Resources::LoadTemplate("Screens/CommonUniversalScreen");
        m->uiBlockerTemplate = engine::Resources::LoadTemplate("Screens/UiBlocker");
        o->SetActive(true);
        manager = ScreensManager::Instance();
        universal = manager->GetUniversalScreen<CommonUniversalScreen>();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on to use
        // a null screen.
        ASSERT_NE(universal, nullptr);
    }
    engine::Text* CoinsText() { return universal->currencyAnimateInfos.at(0).CurrencyText; }
    CurrencyAnimationController* CoinsFly() { return universal->currencyAnimateInfos.at(0).CurrencyAnimationController; }
    // Takes the icon template from the shipped settings but the count and the gap from the test,
    // so the number of arrivals and their spacing are known.
    std::shared_ptr<CurrencyAnimationSettings> FlySettings(int count, float gap) {
        auto s = std::make_shared<CurrencyAnimationSettings>(); // linear curves, default times
        s->CurrencyTemplate = universal->currencyAnimateInfos.at(0).AnimationInfo->CurrencyTemplate;
        s->CurrencyObjectsCount = count;
        s->DelayBetweenPushObjects = gap;
        return s;
    }
    ScreensManager* manager = nullptr;
    CommonUniversalScreen* universal = nullptr;
};
} // namespace

// The balance goes 50, 150, 120. The spend comes while the count towards 150 is still running, so
// the end of that first count must not overwrite the second one.
TEST_F(UniversalScreenTest, TwoQuickBalanceChangesEndOnTheFinalNumber) {
    universal->Show();
    EXPECT_EQ(CoinsText()->GetText(), "50");
    MainMoneyHandler::Instance()->AddResource(100);
    Frames(10); // the first count is under way
    EXPECT_NE(CoinsText()->GetText(), "150");
    MainMoneyHandler::Instance()->TrySpend(30);
    // One second at 60 frames a second, enough for the second count to finish.
    Frames(60);
    EXPECT_EQ(CoinsText()->GetText(), "120");
    EXPECT_EQ(universal->ShownCount("Main"), 120);
}

TEST_F(UniversalScreenTest, ShowsOnlyWhatItSubscribedToAndAHiddenChangeJumpsAtTheNextShow) {
    universal->Show();
    universal->Show(); // ignored: already shown, must not subscribe twice
    // A base to compare with, not a fixed number, because others may listen to the balance too.
    // The first Hide must lower it by exactly one and the second Hide must not touch it.
    const int listeners = MainMoneyHandler::Instance()->UpdateBalance.Count();
    universal->Hide(nullptr);
    EXPECT_EQ(MainMoneyHandler::Instance()->UpdateBalance.Count(), listeners - 1);
    universal->Hide(nullptr);
    EXPECT_EQ(MainMoneyHandler::Instance()->UpdateBalance.Count(), listeners - 1);
    // Both balances change while the screen has no subscription, so the next Show has to read them
    // for itself: 50 + 7 = 57 coins and 0 + 3 = 3 keys.
    KeysCurrencyHandler::Instance()->AddResource(3);
    MainMoneyHandler::Instance()->AddResource(7);
    universal->Show();
    // No frame runs between Show and this check, so a counter that animated would not have got to
    // 57 yet.
    EXPECT_EQ(CoinsText()->GetText(), "57") << "not animated: the counter jumps to the balance";
    EXPECT_EQ(universal->currencyAnimateInfos.at(1).CurrencyText->GetText(), "3");
}

// With no icon there is no arrival to call anything back, so both callbacks must run inside
// PlayCurrencyAnimation itself. That is why no frames are run before the checks. The order is
// first, then last, although the arguments are passed the other way round.
TEST_F(UniversalScreenTest, AFlyOfNoIconsCallsBothCallbacksAtOnceAndNeverBlocks) {
    universal->Show();
    std::vector<std::string> calls;
    CurrencyAnimationSpawnInfo spawn;
    spawn.ShouldOverrideSpawnCount = true;
    spawn.OverridenSpawnCount = 0;
    // Asked for on purpose: a block taken here would have no last arrival to release it.
    spawn.ShouldBlockUi = true;
    universal->PlayCurrencyAnimation("Main", spawn, [&] { calls.push_back("last"); }, [&] { calls.push_back("first"); });
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "last"}));
    EXPECT_EQ(manager->BlockCount(), 0);
    EXPECT_FALSE(manager->GetUiBlocker()->IsActive());
}

TEST_F(UniversalScreenTest, IconsFlyIntoTheCounterUnblockAtTheLastAndReturnToThePool) {
    universal->Show();
    std::vector<std::string> calls;
    CurrencyAnimationSpawnInfo spawn;
    spawn.ShouldBlockUi = true;
    universal->PlayCurrencyAnimation("Main", spawn, FlySettings(4, 0.05f), [&] { calls.push_back("last"); },
                                     [&] { calls.push_back("first"); });
    EXPECT_TRUE(manager->GetUiBlocker()->IsActive());
    // All four count as in flight straight after the call, although they are pushed 0.05 s apart.
    EXPECT_EQ(CoinsFly()->IconsInFlight(), 4);
    // A third of a second in, no icon has arrived yet. The 120 frames that follow add two seconds,
    // enough for all four.
    Frames(20);
    EXPECT_TRUE(calls.empty());
    Frames(120);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "last"}));
    EXPECT_EQ(CoinsFly()->IconsInFlight(), 0);
    EXPECT_FALSE(manager->GetUiBlocker()->IsActive());
    int activeIcons = 0;
    // Looks at each icon's own active flag, so an inactive parent cannot hide one that was left
    // switched on. An icon back in its pool may stay a child of FlyRoot but must be inactive.
    for (engine::Transform* t : universal->GetTransform()->Find("Safe/FlyRoot")->Children())
        activeIcons += t->GetSceneObject()->IsActiveSelf() ? 1 : 0;
    EXPECT_EQ(activeIcons, 0) << "an arrived icon stayed out of its pool";
}

TEST_F(UniversalScreenTest, ArrivalsUnder50MsApartPlayOneTapTheOthersOneEach) {
    universal->Show();
    struct Case {
        int icons;
        float gap;
        int taps;
    };
    // Frames are 1/60 s: three icons pushed a frame apart all arrive within 34 ms.
    for (const Case c : {Case{3, 0.01f, 1}, Case{4, 0.2f, 4}}) {
        SCOPED_TRACE(c.gap);
        // PlayedCount keeps adding up over the cases, so each case compares the difference.
        const int before = engine::Haptics::PlayedCount();
        CurrencyAnimationSpawnInfo spawn;
        universal->PlayCurrencyAnimation("Main", spawn, FlySettings(c.icons, c.gap), nullptr, nullptr);
        // Three seconds let every icon land, so no late tap is counted in the next case.
        Frames(180);
        EXPECT_EQ(engine::Haptics::PlayedCount() - before, c.taps);
    }
}

// The balance is 90 from the start, but the counter must keep showing 50 while the 40 coins are
// held back for the flight.
TEST_F(UniversalScreenTest, AFlownRewardIsHeldBackFromTheCounterUntilTheFirstIconArrives) {
    universal->Show();
    MainMoneyHandler::Instance()->AddResource(40); // paid before the win screen shows
    universal->FlyReward("Main", 40, glm::vec3(640, 200, 0), 0.2f);
    // Two frames are about 33 ms, well inside the 0.2 s before take-off.
    Frames(2);
    EXPECT_EQ(CoinsText()->GetText(), "50");
    EXPECT_FALSE(manager->GetUiBlocker()->IsActive()) << "the next button must stay usable";
    Frames(240);
    EXPECT_EQ(CoinsText()->GetText(), "90");
    // An amount still held back here would leave the counter below the balance for good.
    EXPECT_EQ(universal->HeldBack("Main"), 0);
    EXPECT_FALSE(manager->GetUiBlocker()->IsActive());
}

// One flight is in the air and the other still waits out its one second delay, so Hide has to
// finish both kinds.
TEST_F(UniversalScreenTest, AHideMidFlightLandsEveryFlight) {
    universal->Show();
    MainMoneyHandler::Instance()->AddResource(40);
    KeysCurrencyHandler::Instance()->AddResource(1);
    int done = 0;
    universal->FlyReward("Main", 40, glm::vec3(640, 200, 0), 0.0f, [&] { ++done; });
    universal->FlyReward("Key", 1, glm::vec3(640, 200, 0), 1.0f, [&] { ++done; }, 1); // still waiting to take off
    Frames(5);
    // Eight icons carry 40 coins: the number of icons is not the amount.
    EXPECT_EQ(CoinsFly()->IconsInFlight(), 8);
    universal->Hide(nullptr);
    // Checked before any other frame runs, so both callbacks must come from Hide itself.
    EXPECT_EQ(done, 2);
    EXPECT_EQ(manager->BlockCount(), 0);
    EXPECT_FALSE(manager->GetUiBlocker()->IsActive());
    EXPECT_EQ(CoinsFly()->IconsInFlight(), 0);
    EXPECT_EQ(universal->HeldBack("Main"), 0);
    EXPECT_EQ(universal->HeldBack("Key"), 0);
    universal->Show();
    EXPECT_EQ(CoinsText()->GetText(), "90");
    // Two seconds outlast the key's one second delay, so a timer that survived Hide would raise
    // done to 3.
    Frames(120);
    EXPECT_EQ(done, 2) << "a landed flight came back";
}

