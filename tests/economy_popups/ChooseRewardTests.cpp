// The choice between an advert-paid reward and a plain one, and its buttons.
#include "PopupTestKit.h"

#include "economy/popups/RewardPopupChooseReward.h"
#include "economy/popups/RewardPopupChooseRewardInfo.h"
#include "ui/screens/ScreensManager.h"

#include "engine/data/Resources.h"
#include "engine/ui/Canvas.h"

namespace {

// Offers 300 coins for an advert against 100 plain coins. The amounts differ, so the balance alone
// tells which reward was paid.
class ChooseRewardTest : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        panel = MakePanel();
        start = Balance();
    }
    void Offer() {
        panel->Show(special, plain);
        // The kit's buttons wait 0.5 s and fade for 0.25 s, so they take taps from 0.75 s on.
        Seconds(1); // both buttons faded in
    }
    ChooseRewardPanelBase* panel = nullptr;
    std::shared_ptr<MainCurrencyRewardSO> special = Coins(300);
    std::shared_ptr<MainCurrencyRewardSO> plain = Coins(100);
    int start = 0;
};

// Each case plays a different order of taps and advert answers on one shared panel. Whatever the
// order, it must end in one claim event and one grant.
TEST_F(ChooseRewardTest, OneClaimDisarmsBothButtons) {
    struct Case {
        const char* name;
        std::function<void()> play;
        int granted;
    };
    const std::vector<Case> cases = {
        {"special watched, then a tap on default",
         [this] {
             Tap(panel->specialClaim);
             // The watched advert pays 300, and the two taps after it must find both buttons
             // disarmed.
             adverts->Answer(true);
             Tap(panel->defaultClaim);
             Tap(panel->specialClaim);
         },
         300},
        {"default, then a tap on special",
         [this] {
             Tap(panel->defaultClaim);
             Tap(panel->specialClaim);
         },
         100},
        {"default tapped while the advert plays, which then ends watched",
         [this] {
             Tap(panel->specialClaim);
             // The plain claim wins while the advert is still pending. Its late answer must then
             // add nothing, so the case ends on 100 and not 400.
             Tap(panel->defaultClaim);
             adverts->Answer(true);
         },
         100},
        {"special tapped twice: one advert, one grant",
         [this] {
             Tap(panel->specialClaim);
             Tap(panel->specialClaim);
             // A failed ASSERT leaves only this lambda, so the checks after play still run for the
             // case.
             ASSERT_EQ(adverts->pending.size(), 1u);
             adverts->Answer(true);
         },
         300},
        {"an advert that was not watched leaves the choice open",
         [this] {
             Tap(panel->specialClaim);
             // Pays nothing and uses up no claim, so the default button must still give its 100.
             adverts->Answer(false);
             Tap(panel->defaultClaim);
         },
         100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The balance carries over from case to case, so only the difference is compared.
        const int before = Balance();
        Offer();
        int claims = 0;
        auto token = panel->OnRewardClaimed.Add([&](bool) { ++claims; });
        c.play();
        EXPECT_EQ(Balance() - before, c.granted);
        EXPECT_EQ(claims, 1);
        EXPECT_TRUE(adverts->pending.empty());
        // The handler holds a reference to this round's claims, so it must go before that variable
        // does; the panel lives on into the next case.
        panel->OnRewardClaimed.Remove(token);
    }
    for (const std::string& p : adverts->placements) EXPECT_EQ(p, "choose_reward");
}

// The button waits 0.5 s and fades for 0.25 s. The taps come at 0 s and 0.4 s, both before the
// fade, and at 0.9 s, after its end at 0.75 s.
TEST_F(ChooseRewardTest, ButtonsTakeNoTapsWhileInvisibleAndHideRemovesEveryCallback) {
    ClaimRewardButton* b = MakeClaimButton("Claim", 0.5f, 0.25f);
    int clicks = 0;
    b->Show([&] { ++clicks; }, "");
    EXPECT_FALSE(Tap(b)) << "alpha 0 at once after Show";
    Seconds(0.4f);
    EXPECT_FALSE(Tap(b)) << "still before the fade";
    EXPECT_EQ(clicks, 0);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(b->Alpha(), 1.0f);
    EXPECT_TRUE(Tap(b));
    EXPECT_EQ(clicks, 1);

    // Armed again without a Hide, then hidden: no callback of either arming stays.
    b->Show([&] { ++clicks; }, "");
    // A second Show adds its callback to the first instead of replacing it, so Hide has two to
    // remove.
    EXPECT_EQ(b->ArmedCount(), 2);
    b->Hide();
    EXPECT_EQ(b->ArmedCount(), 0);
    // Tap may be refused by a button that takes no taps, which would not prove that the callbacks
    // are gone.
    b->SimulateClick();
    EXPECT_EQ(clicks, 1);
}

// The popup's own main button must lead to the same advert as the panel's special button, not
// straight to the reward.
TEST_F(ChooseRewardTest, PopupMainButtonGrantsNothingWithoutAnAdvert) {
    auto* screensObject = engine::SceneObject::Create("ScreensManager");
    // Kept inactive until the blocker template is set, as in the universal screen's tests.
    screensObject->SetActive(false);
    screensObject->AddComponent<ScreensManager>()->uiBlockerTemplate = engine::Resources::LoadTemplate("Screens/UiBlocker");
    screensObject->SetActive(true);
    auto* o = engine::SceneObject::Create("RewardPopupChooseReward");
    auto* popup = o->AddComponent<RewardPopupChooseReward>();
    popup->screenCanvas = o->AddComponent<engine::Canvas>();
    popup->mainClaimButton = o->AddComponent<engine::Button>();
    popup->chooseRewardPanelBase = panel;
    popup->Create();
    popup->Hide(nullptr); // as the manager leaves a screen it made
    popup->InvokeHideCallback();
    auto info = std::make_shared<RewardPopupChooseRewardInfo>();
    info->mainReward = special;
    info->defaultReward = plain;
    ScreensManager::Instance()->ShowPopup(popup, info);
    Seconds(1);
    ASSERT_TRUE(popup->IsActive());

    popup->mainClaimButton->Click();
    EXPECT_EQ(Balance(), start) << "the main reward is the advert's";
    ASSERT_EQ(adverts->pending.size(), 1u);
    adverts->Answer(false);
    EXPECT_EQ(Balance(), start);
    EXPECT_TRUE(popup->IsActive()) << "a skipped advert leaves the offer up";

    popup->mainClaimButton->Click();
    adverts->Answer(true);
    EXPECT_EQ(Balance(), start + 300);
    // Closing may take time, so a popup that is still hiding passes as well.
    EXPECT_TRUE(!popup->IsActive() || popup->IsHiding()) << "a claim closes the popup";
    // The panel's other button must be dead too, or the balance would reach start + 400.
    Tap(panel->defaultClaim);
    EXPECT_EQ(Balance(), start + 300);
}

// The player watched the advert, so the 300 are owed even though the buttons were unsubscribed
// before the answer came. That late payment must not count as the claim of the next offer, which
// pays its own 100: 300 + 100 = 400.
TEST_F(ChooseRewardTest, AnAdvertWatchedAfterThePopupWentStillPays) {
    Offer();
    Tap(panel->specialClaim);
    panel->UnSubscribeFromButtons(true); // the popup hid meanwhile
    adverts->Answer(true);
    EXPECT_EQ(Balance(), start + 300);
    panel->Show(special, plain); // a later offer is a fresh one
    Seconds(1);
    Tap(panel->defaultClaim);
    EXPECT_EQ(Balance(), start + 400);
}

} // namespace
// ProgressTrackTests.cpp uses this type too, through PopupTestKit.h, and has no registration of
// its own.
ENGINE_REGISTER(AnsweredAdverts)
