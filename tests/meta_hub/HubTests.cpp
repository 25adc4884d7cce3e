// The meta features hub in the game's own scene, driven by taps on the
// screen: the level's menu stays up at start with PLAY, its MORE button
// opens the hub, each feature is one more tap, and every feature screen's
// BACK returns to the hub (the missions and daily reward popups close onto it); the privacy screen goes back by itself once
// consent is settled, having listened for it once.
#include "../support/EngineFixture.h"
#include "../support/ReturningPlayer.h"

#include "core/states/ChangeGameStateButton.h"
#include "levels/results/GameScreen.h"
#include "meta/hub/ExamplePrivacyPolicyUI.h"
#include "meta/hub/FortuneWheelScreen.h"
#include "meta/hub/IdleMainExampleUi.h"
#include "meta/hub/MonetizationController.h"
#include "meta/hub/MonetizationUiScreen.h"
#include "meta/hub/OpenMonetizationButton.h"
#include "economy/resources/KeysCurrencyHandler.h"
#include "meta/chests/ChestRoomManager.h"
#include "meta/chests/ExampleChestRoomScreen.h"
#include "meta/daily/BaseDailyRewardScreen.h"
#include "meta/idle/IdleController.h"
#include "meta/missions/DailyMissionExampleUi.h"
#include "meta/shop/ShopScreenBase.h"
#include "services/privacy/PrivacyPolicyManager.h"
#include "services/privacy/PrivacyPolicyPopup.h"
#include "ui/screens/ScreensManager.h"

#include "engine/calendar/SystemClock.h"
#include "engine/core/SceneObject.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

#include <functional>
#include <string>

using namespace Monetization::Example;

namespace {
glm::vec2 Middle(engine::Component* c) {
    auto corners = c->GetSceneObject()->GetComponent<engine::RectTransform>()->GetWorldCorners();
    return (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
}
} // namespace

class HubTest : public EngineFixture {
protected:
    void TearDown() override {
        engine::SystemClock::UseReal();
        EngineFixture::TearDown();
    }
    void Boot(bool consented = true) {
        // Consented: a returning player, who also claimed today's daily reward, so no popup covers the menu.
        if (consented) returning_player::Save();
        ASSERT_TRUE(engine::LoadScene("Main"));
        Frames(60);
    }
    ScreensManager* Screens() { return ScreensManager::Instance(); }
    std::string Current() { return Screens()->CurrentScreenName(); }
    /// A tap where the button is, as a finger would, then time for the screens to change.
    void Tap(engine::Component* c) {
        ASSERT_TRUE(c);
        ASSERT_TRUE(c->GetSceneObject()->IsActiveInHierarchy()) << c->GetSceneObject()->GetName() << " is hidden";
        engine::EventSystem::Tap(Middle(c));
        Frames(30);
    }
    MonetizationUiScreen* Hub() { return Screens()->GetScreen<MonetizationUiScreen>(); }
    engine::Button* MoreButton() {
        auto* menu = Screens()->GetCurrentScreen<GameScreen>();
        EXPECT_TRUE(menu) << "the menu is not up";
        auto* more = menu ? menu->GetComponentInChildren<OpenMonetizationButton>() : nullptr;
        return more ? more->_button : nullptr;
    }
};

TEST_F(HubTest, TheMenuStaysUpAtStartWithPlayAndTheHubOneTapAway) {
    Boot();
    EXPECT_EQ(Current(), "GameScreen");
    EXPECT_TRUE(MonetizationController::HasInstance());
    EXPECT_TRUE(IdleController::HasInstance()); // the controller brought idle income up
    auto* menu = Screens()->GetCurrentScreen<GameScreen>();
    ASSERT_TRUE(menu);
    auto* play = menu->GetComponentInChildren<ChangeGameStateButton>();
    ASSERT_TRUE(play);
    EXPECT_TRUE(play->GetSceneObject()->IsActiveInHierarchy());
    Tap(MoreButton());
    EXPECT_EQ(Current(), "MonetizationUiScreen");
    Tap(Hub()->closeButton);
    EXPECT_EQ(Current(), "GameScreen");
}

TEST_F(HubTest, EveryFeatureIsTwoTapsFromTheMenuAndItsBackReturnsToTheHub) {
    Boot();
    struct Feature {
        const char* screen;
        std::function<engine::Button*(MonetizationUiScreen*)> tile;
        std::function<engine::Button*(ScreenBase*)> back;
    };
    auto base = [](ScreenBase* s) { return dynamic_cast<MonetizationBaseScreen*>(s)->closeButton; };
    const Feature features[] = {
        {"IdleMainExampleUi", [](MonetizationUiScreen* h) { return h->idleButton; }, base},
        {"FortuneWheelScreen", [](MonetizationUiScreen* h) { return h->wheelButton; }, base},
        {"ExamplePrivacyPolicyUI", [](MonetizationUiScreen* h) { return h->policyButton; }, base},
        {"HorizontalShopScreen", [](MonetizationUiScreen* h) { return h->shopButton; },
         [](ScreenBase* s) { return dynamic_cast<ShopScreenBase*>(s)->_closeButton; }},
    };
    for (const Feature& f : features) {
        SCOPED_TRACE(f.screen);
        ASSERT_EQ(Current(), "GameScreen");
        Tap(MoreButton());
        ASSERT_EQ(Current(), "MonetizationUiScreen");
        Tap(f.tile(Hub()));
        ASSERT_EQ(Current(), f.screen);
        Tap(f.back(Screens()->CurrentScreen()));
        EXPECT_EQ(Current(), "MonetizationUiScreen");
        Tap(Hub()->closeButton);
    }
    // The shop opened from the menu still returns to the menu.
    auto* menu = Screens()->GetCurrentScreen<GameScreen>();
    ASSERT_TRUE(menu);
    Screens()->GetScreen<HorizontalShopScreen>(); // made, as the menu's SKINS button would
    Tap(menu->GetTransform()->Find("Safe/MenuGroup/ShopButton")->GetSceneObject()->GetComponent<engine::Button>());
    ASSERT_EQ(Current(), "HorizontalShopScreen");
    Tap(Screens()->GetCurrentScreen<HorizontalShopScreen>()->_closeButton);
    EXPECT_EQ(Current(), "GameScreen");
}

TEST_F(HubTest, ThePrivacyScreenListensForConsentOnceAndReturnsWhenItIsSettled) {
    Boot(false); // no consent stored: the game asks at start
    auto* privacy = PrivacyPolicyManager::Instance();
    for (int i = 0; i < 300 && privacy->IsChecking() && Screens()->ShowedPopups().empty(); ++i) Frames(1);
    auto* popup = Screens()->GetScreen<PrivacyPolicyPopup>();
    ASSERT_TRUE(popup && popup->IsActive()) << "the consent popup did not come";

    MonetizationController::Instance()->ShowPrivacy();
    Frames(30);
    ASSERT_EQ(Current(), "ExamplePrivacyPolicyUI");
    auto* screen = Screens()->GetCurrentScreen<ExamplePrivacyPolicyUI>();
    const int listeners = privacy->OnAccepted.Count();
    screen->showPopupAndCloseButton->Click();
    screen->showPopupAndCloseButton->Click(); // pressed again while consent is pending
    EXPECT_EQ(privacy->OnAccepted.Count(), listeners + 1);

    popup->acceptToggle->SetIsOn(true);
    popup->acceptButton->Click();
    Frames(30);
    EXPECT_TRUE(privacy->IsAccepted());
    EXPECT_EQ(privacy->OnAccepted.Count(), listeners);
    EXPECT_EQ(Current(), "MonetizationUiScreen");
}

TEST_F(HubTest, MissionsAndTheDailyRewardOpenOverTheHubAndCloseBackToIt) {
    Boot(); // today's reward claimed already
    Tap(MoreButton());
    ASSERT_EQ(Current(), "MonetizationUiScreen");
    auto shown = [&](const std::string& name) {
        for (PopupBase* p : Screens()->ShowedPopups())
            if (p->ScreenName() == name) return true;
        return false;
    };
    Tap(Hub()->dailyMissionsButton);
    ASSERT_TRUE(shown("DailyMissionExampleUi"));
    auto* missions = Screens()->GetScreen<DailyMissionExampleUi>();
    ASSERT_FALSE(missions->closeButtons.empty());
    Tap(missions->closeButtons[0]);
    EXPECT_FALSE(shown("DailyMissionExampleUi"));
    EXPECT_EQ(Current(), "MonetizationUiScreen");

    // Nothing due today: the tile waits. Tomorrow it opens the day's reward.
    EXPECT_FALSE(Hub()->dailyRewardsButton->IsInteractable());
    engine::SystemClock::SetFixed(engine::SystemClock::Now().AddDays(1));
    Tap(Hub()->closeButton);
    Tap(MoreButton());
    ASSERT_TRUE(Hub()->dailyRewardsButton->IsInteractable());
    Tap(Hub()->dailyRewardsButton);
    ASSERT_TRUE(shown("DailyRewardScreen"));
    Tap(Screens()->GetScreen<DailyRewardScreen>()->claimButton);
    Frames(60);
    EXPECT_FALSE(shown("DailyRewardScreen"));
    EXPECT_EQ(Current(), "MonetizationUiScreen");
    EXPECT_FALSE(Hub()->dailyRewardsButton->IsInteractable());
}

TEST_F(HubTest, TheChestRoomOpensOverTheHubOnlyWhenTheKeysCoverIt) {
    Boot();
    Tap(MoreButton());
    auto* keys = KeysCurrencyHandler::Instance();
    const int32_t price = ChestRoomManager::Instance()->ChestRoomSettings().CurrencyForOpenRoom;
    if (keys->Balance() > price - 1) keys->TrySpend(keys->Balance() - (price - 1));
    else keys->AddResource(price - 1 - keys->Balance());
    Frames(2);
    EXPECT_FALSE(Hub()->chestRoomButton->IsInteractable()) << "one key short";
    keys->AddResource(1);
    Frames(2);
    ASSERT_TRUE(Hub()->chestRoomButton->IsInteractable());
    Tap(Hub()->chestRoomButton);
    auto* room = Screens()->GetScreen<ExampleChestRoomScreen>();
    ASSERT_TRUE(room && room->IsActive());
    EXPECT_EQ(keys->Balance(), 0); // the visit's keys are spent
    EXPECT_EQ(Current(), "MonetizationUiScreen"); // the room is a popup above the hub
    room->ClosePopup(); // the room's continue once the chests are opened
    Frames(60);
    EXPECT_FALSE(room->IsActive());
    EXPECT_EQ(Current(), "MonetizationUiScreen");
    EXPECT_FALSE(Hub()->chestRoomButton->IsInteractable());
}
