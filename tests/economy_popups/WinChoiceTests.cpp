// The win screen's choice on the shipped popup: the level's coins were paid
// at the win; the advert tops them up to the larger sum, once.
#include "PopupTestKit.h"

#include "economy/popups/RewardPopupChooseReward.h"
#include "economy/popups/RewardPopupChooseRewardInfo.h"
#include "economy/rewards/LevelRewardsManager.h"
#include "economy/rewards/WinAdvertCoinsReward.h"
#include "economy/rewards/WinCoinsReward.h"
#include "ui/screens/ScreensManager.h"

#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/ui/Text.h"

namespace {

class WinChoiceTest : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        auto* o = engine::SceneObject::Create("ScreensManager");
        o->SetActive(false);
        o->AddComponent<ScreensManager>()->uiBlockerTemplate = engine::Resources::LoadTemplate("Screens/UiBlocker");
        o->SetActive(true);
        auto tmpl = engine::Resources::LoadTemplate("Screens/RewardPopupChooseReward");
        ASSERT_TRUE(tmpl);
        popup = engine::Instantiate(*tmpl)->GetComponent<RewardPopupChooseReward>();
        ASSERT_TRUE(popup);
        ASSERT_TRUE(popup->chooseRewardPanelBase);
        popup->Create();
        popup->Hide(nullptr); // as the manager leaves a screen it made
        popup->InvokeHideCallback();
    }
    /// A won Default level (paid at once), then its choice shown.
    LevelPayment WinAndOffer() {
        LevelPayment paid = LevelRewardsManager::Instance()->PayForWin("Default", false);
        auto info = std::make_shared<RewardPopupChooseRewardInfo>();
        info->mainReward = std::make_shared<WinAdvertCoinsReward>(paid);
        info->defaultReward = std::make_shared<WinCoinsReward>(paid);
        ScreensManager::Instance()->ShowPopup(popup, info);
        Seconds(2); // both buttons faded in
        return paid;
    }
    ChooseRewardPanelBase* Panel() { return popup->chooseRewardPanelBase; }
    RewardPopupChooseReward* popup = nullptr;
};

TEST_F(WinChoiceTest, TheLevelCoinsArePaidOnceAndTheAdvertTopsThemUpOnce) {
    struct Case {
        const char* name;
        bool special;
        int extra;
    };
    for (const Case& c : {Case{"plain coins", false, 0}, Case{"advert watched", true, 40}}) {
        SCOPED_TRACE(c.name);
        const int before = Balance();
        const LevelPayment paid = WinAndOffer();
        ASSERT_EQ(paid.Coins, 20);
        ASSERT_EQ(paid.AdvertCoins, 60);
        EXPECT_EQ(Balance(), before + 20) << "paid at the win, before any choice";
        EXPECT_EQ(popup->mainRewardTexts.front()->GetText(), "60");
        if (c.special) {
            Tap(Panel()->specialClaim);
            adverts->Answer(true);
        } else {
            Tap(Panel()->defaultClaim);
        }
        EXPECT_EQ(Balance(), before + 20 + c.extra);
        EXPECT_TRUE(!popup->IsActive() || popup->IsHiding());
        // Whatever is tapped or collected afterwards pays nothing more.
        Tap(Panel()->specialClaim);
        Tap(Panel()->defaultClaim);
        EXPECT_TRUE(adverts->pending.empty());
        auto again = std::make_shared<WinAdvertCoinsReward>(paid);
        again->Collect();
        EXPECT_EQ(Balance(), before + 20 + c.extra);
        Seconds(1);
    }
}

TEST_F(WinChoiceTest, AnOfferFromBeforeARestartPaysNothing) {
    const LevelPayment paid = WinAndOffer();
    const int after = Balance();
    StartEngine(); // killed on the win screen: the coins of the win stay
    Boot();
    EXPECT_EQ(Balance(), after);
    WinAdvertCoinsReward stale(paid);
    stale.Collect();
    EXPECT_FALSE(stale.WasPaid());
    EXPECT_EQ(Balance(), after);
}

} // namespace
