/*
 * Connects the hub screen with the features behind it. The menu button opens the hub, the hub's
 * buttons call the controller, and the controller asks the screens manager for the wanted screen
 * or popup. Feature screens share a base whose close button leads back to the hub through the same
 * controller. The hub holds no feature state: it asks the managers whether the daily reward and
 * chest room can be used, and asks again when their events fire. Listeners bound per showing are
 * guarded by tokens, so repeated Show calls do not stack them.
 */
#include "meta/hub/ExamplePrivacyPolicyUI.h"
#include "meta/hub/FortuneWheelScreen.h"
#include "meta/hub/IdleMainExampleUi.h"
#include "meta/hub/MonetizationBaseScreen.h"
#include "meta/hub/MonetizationController.h"
#include "meta/hub/MonetizationUiScreen.h"
#include "meta/hub/OpenMonetizationButton.h"

#include "economy/resources/KeysCurrencyHandler.h"
#include "levels/results/GameScreen.h"
#include "meta/chests/ChestRoomManager.h"
#include "meta/chests/OpenChestRoomButton.h"
#include "meta/daily/BaseDailyRewardScreen.h"
#include "meta/daily/DailyRewardManager.h"
#include "meta/idle/IdleController.h"
#include "meta/missions/DailyMissionExampleUi.h"
#include "meta/missions/DailyMissionManager.h"
#include "meta/shop/ShopScreenBase.h"
#include "services/ads/AdvertisementManager.h"
#include "services/privacy/PrivacyPolicyManager.h"
#include "services/privacy/PrivacyPolicyPopup.h"
#include "ui/screens/ScreensManager.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using namespace Monetization::Example;

ENGINE_REGISTER(Monetization::Example::MonetizationBaseScreen)
ENGINE_REGISTER(Monetization::Example::MonetizationUiScreen)
ENGINE_REGISTER(Monetization::Example::MonetizationController)
ENGINE_REGISTER(Monetization::Example::IdleMainExampleUi)
ENGINE_REGISTER(Monetization::Example::ExamplePrivacyPolicyUI)
ENGINE_REGISTER(Monetization::Example::FortuneWheelScreen)
ENGINE_REGISTER(OpenMonetizationButton)

// ---------------------------------------------------------------- controller

void MonetizationController::Initialize() {
    // The calls' results are not used; they make Instance() run for these three managers at
    // start-up instead of when a screen first needs them.
    DailyMissionManager::Instance()->DummyCall();
    IdleController::Instance()->DummyCall();
    PrivacyPolicyManager::Instance()->DummyCall();
}

void MonetizationController::ShowHub() { ScreensManager::Instance()->ShowScreen<MonetizationUiScreen>(); }
void MonetizationController::ShowIdleScreen() { ScreensManager::Instance()->ShowScreen<IdleMainExampleUi>(); }
void MonetizationController::ShowWheel() { ScreensManager::Instance()->ShowScreen<FortuneWheelScreen>(); }
// Opened as a popup, unlike the neighbouring features, which are shown as screens.
void MonetizationController::ShowDailyMissions() { ScreensManager::Instance()->ShowPopup<DailyMissionExampleUi>(); }
// Takes the same path as the menu's chest button, so the key check is in one place; null from it
// means the room did not open.
bool MonetizationController::ShowChestRoom() { return OpenChestRoomButton::OpenChestRoom() != nullptr; }
// Passes true, so a tap after today's claim shows nothing.
bool MonetizationController::ShowDailyRewards() { return DailyRewardManager::Instance()->StartDailyReward(true); }
void MonetizationController::ShowShop() {
    auto* shop = ScreensManager::Instance()->GetScreen<HorizontalShopScreen>();
    if (!shop) return;
    // Must be set before the shop is shown, so that its way back is already known when it appears.
    shop->_returnScreen = engine::ClassName<MonetizationUiScreen>(); // its BACK leads to the hub
    ScreensManager::Instance()->ShowScreen(shop);
}
void MonetizationController::ShowPrivacy() { ScreensManager::Instance()->ShowScreen<ExamplePrivacyPolicyUI>(); }
void MonetizationController::ShowGameScreen() { ScreensManager::Instance()->ShowScreen<GameScreen>(); }

// ---------------------------------------------------------------- hub

void MonetizationUiScreen::Reflect(engine::Reflector<MonetizationUiScreen>& r) {
    r.Field("idleButton", &MonetizationUiScreen::idleButton)
        .Field("dailyMissionsButton", &MonetizationUiScreen::dailyMissionsButton)
        .Field("chestRoomButton", &MonetizationUiScreen::chestRoomButton)
        .Field("chooseRewardButton", &MonetizationUiScreen::chooseRewardButton)
        .Field("progressButton", &MonetizationUiScreen::progressButton)
        .Field("rewardsButton", &MonetizationUiScreen::rewardsButton)
        .Field("policyButton", &MonetizationUiScreen::policyButton)
        .Field("wheelButton", &MonetizationUiScreen::wheelButton)
        .Field("dailyRewardsButton", &MonetizationUiScreen::dailyRewardsButton)
        .Field("shopButton", &MonetizationUiScreen::shopButton)
        .Field("closeButton", &MonetizationUiScreen::closeButton);
}

// Listeners are added here without keeping tokens, so this must run once per screen; a second run
// would make each tap act twice. The manager subscriptions are keyed by this and last until
// OnDestroy, also while the hub is hidden.
void MonetizationUiScreen::Create() {
    ScreenBase::Create();
    // Takes only controller methods that return void. ShowDailyRewards and ShowChestRoom return
    // bool and need a Refresh afterwards, so they get listeners of their own below.
    auto bind = [](engine::Button* button, void (MonetizationController::*show)()) {
        // Captures just the method pointer; the controller is looked up at the tap.
        if (button) button->onClick.AddListener([show] { (MonetizationController::Instance()->*show)(); });
    };
    bind(idleButton, &MonetizationController::ShowIdleScreen);
    bind(dailyMissionsButton, &MonetizationController::ShowDailyMissions);
    bind(policyButton, &MonetizationController::ShowPrivacy);
    bind(wheelButton, &MonetizationController::ShowWheel);
    bind(shopButton, &MonetizationController::ShowShop);
    bind(closeButton, &MonetizationController::ShowGameScreen);
    if (dailyRewardsButton)
        dailyRewardsButton->onClick.AddListener([this] {
            MonetizationController::Instance()->ShowDailyRewards();
            Refresh();
        });
    if (chestRoomButton)
        chestRoomButton->onClick.AddListener([this] {
            MonetizationController::Instance()->ShowChestRoom();
            Refresh();
        });
    // Features of other screens join as they come; a button without one stays hidden.
    for (engine::Button* b : {chooseRewardButton, progressButton, rewardsButton})
        if (b) b->GetSceneObject()->SetActive(false);
    // A claim made in the popup over the hub; keys won or spent over it.
    DailyRewardManager::Instance()->OnRewardClaimed.Add(this, [this](const DailyRewardInfoStruct&) { Refresh(); });
    // The chest tile depends on the key balance, so each change of it must update the tile even
    // without a tap in the hub.
    KeysCurrencyHandler::Instance()->UpdateBalance.Add(this, [this](const CurrencyUpdateData&) { Refresh(); });
    // A paid visit keeps the tile usable until the room closes.
    ChestRoomManager::Instance()->OnVisitFinished.Add(this, [this] { Refresh(); });
}

bool MonetizationUiScreen::Show() {
    if (!ScreenBase::Show()) return false;
    // Asks again on each showing, because a new day may have begun since the last Refresh without
    // raising one of the hub's events.
    Refresh();
    return true;
}

// The listeners capture this, so they have to go before the screen does. HasInstance guards
// against managers destroyed earlier.
void MonetizationUiScreen::OnDestroy() {
    if (DailyRewardManager::HasInstance()) DailyRewardManager::Instance()->OnRewardClaimed.RemoveAll(this);
    if (KeysCurrencyHandler::HasInstance()) KeysCurrencyHandler::Instance()->UpdateBalance.RemoveAll(this);
    if (ChestRoomManager::HasInstance()) ChestRoomManager::Instance()->OnVisitFinished.RemoveAll(this);
}

// Changes only whether the two tiles can be tapped; they stay visible. It reads the managers
// afresh and keeps nothing, so it can be called at any time and any number of times.
void MonetizationUiScreen::Refresh() {
    if (dailyRewardsButton) dailyRewardsButton->SetInteractable(DailyRewardManager::Instance()->IsRewardDue());
    if (chestRoomButton) chestRoomButton->SetInteractable(ChestRoomManager::Instance()->CanShowScreen());
}

// ---------------------------------------------------------------- feature screen base

void MonetizationBaseScreen::Reflect(engine::Reflector<MonetizationBaseScreen>& r) {
    r.Field("closeButton", &MonetizationBaseScreen::closeButton);
}

bool MonetizationBaseScreen::Show() {
    if (!ScreenBase::Show()) return false;
    // Makes a second Show without a Hide between them harmless: one close listener remains.
    RemoveCloseListener();
    if (closeButton) _closeToken = closeButton->onClick.AddListener([this] { OnCloseButtonClicked(); });
    return true;
}

bool MonetizationBaseScreen::Hide(const ScreenBaseHideInfo* data) {
    // If the base does not hide, the screen is still in use and keeps its close listener.
    if (!ScreenBase::Hide(data)) return false;
    RemoveCloseListener();
    return true;
}

// Can be called repeatedly: the token is reset to 0, which stands for no listener, so Show, Hide
// and OnDestroy may all use it in any order.
void MonetizationBaseScreen::RemoveCloseListener() {
    if (closeButton && _closeToken) closeButton->onClick.RemoveListener(_closeToken);
    _closeToken = 0;
}

void MonetizationBaseScreen::OnDestroy() { RemoveCloseListener(); }

// Does not hide this screen itself, but leaves the change to the screens manager. The privacy
// screen also calls it once consent is settled.
void MonetizationBaseScreen::OnCloseButtonClicked() { MonetizationController::Instance()->ShowHub(); }

// ---------------------------------------------------------------- idle

bool IdleMainExampleUi::Show() {
    if (!MonetizationBaseScreen::Show()) return false;
    // Runs on each successful showing, after the base, so the popup check never happens for a
    // screen that did not appear.
    IdleController::Instance()->CheckIdlePopup();
    return true;
}

// ---------------------------------------------------------------- privacy

void ExamplePrivacyPolicyUI::Reflect(engine::Reflector<ExamplePrivacyPolicyUI>& r) {
    r.Field("showPopupAndCloseButton", &ExamplePrivacyPolicyUI::showPopupAndCloseButton)
        .Field("removeDataButton", &ExamplePrivacyPolicyUI::removeDataButton)
        .Field("removeDataLabel", &ExamplePrivacyPolicyUI::removeDataLabel);
}

void ExamplePrivacyPolicyUI::Create() {
    MonetizationBaseScreen::Create();
    // Keeps the label's designed text before the confirming prompt replaces it; DisarmRemove puts
    // it back.
    if (removeDataLabel) _removeText = removeDataLabel->GetText();
    if (showPopupAndCloseButton) showPopupAndCloseButton->onClick.AddListener([this] { OnShowPopup(); });
    if (removeDataButton) removeDataButton->onClick.AddListener([this] { OnRemoveData(); });
}

void ExamplePrivacyPolicyUI::OnShowPopup() {
    // Pressing the other button withdraws a half-made deletion, so the next tap on remove only
    // asks again.
    DisarmRemove();
    auto& accepted = PrivacyPolicyManager::Instance()->OnAccepted;
    // Once, however often the button is pressed before consent settles.
    accepted.Remove(this, &ExamplePrivacyPolicyUI::PrivacyPolicyManagerOnOnAccepted);
    // Subscribed before the check below, so an acceptance raised during that call is not missed.
    accepted.Add(this, &ExamplePrivacyPolicyUI::PrivacyPolicyManagerOnOnAccepted);
    PrivacyPolicyManager::Instance()->CheckPrivacyPolicy<PrivacyPolicyPopup>();
}

void ExamplePrivacyPolicyUI::PrivacyPolicyManagerOnOnAccepted() {
    // Serves one acceptance only; if it stayed subscribed, a later consent given elsewhere would
    // pull the player into the hub.
    PrivacyPolicyManager::Instance()->OnAccepted.Remove(this, &ExamplePrivacyPolicyUI::PrivacyPolicyManagerOnOnAccepted);
    OnCloseButtonClicked();
}

// The first tap arms the button and changes its label; only a second tap while armed deletes.
// Hiding the screen or opening the consent popup disarms it.
void ExamplePrivacyPolicyUI::OnRemoveData() {
    if (!_removeArmed) {
        _removeArmed = true;
        if (removeDataLabel) removeDataLabel->SetText("Tap again to delete");
        return;
    }
    // Disarms before deleting, so a third tap starts again with the question.
    DisarmRemove();
    PrivacyPolicyManager::Instance()->RemoveData();
}

void ExamplePrivacyPolicyUI::DisarmRemove() {
    _removeArmed = false;
    // An empty saved text means there was none to restore, and the label is left alone.
    if (removeDataLabel && !_removeText.empty()) removeDataLabel->SetText(_removeText);
}

bool ExamplePrivacyPolicyUI::Hide(const ScreenBaseHideInfo* data) {
    if (!MonetizationBaseScreen::Hide(data)) return false;
    // Without this, the first tap in the next showing could delete at once.
    DisarmRemove();
    return true;
}

void ExamplePrivacyPolicyUI::OnDestroy() {
    if (PrivacyPolicyManager::HasInstance())
        PrivacyPolicyManager::Instance()->OnAccepted.Remove(this, &ExamplePrivacyPolicyUI::PrivacyPolicyManagerOnOnAccepted);
    MonetizationBaseScreen::OnDestroy();
}

// ---------------------------------------------------------------- wheel

void FortuneWheelScreen::Reflect(engine::Reflector<FortuneWheelScreen>& r) {
    r.Field("_wheel", &FortuneWheelScreen::_wheel)
        .Field("_spinButton", &FortuneWheelScreen::_spinButton)
        .Field("_spinLabel", &FortuneWheelScreen::_spinLabel)
        .Field("_resultText", &FortuneWheelScreen::_resultText);
}

bool FortuneWheelScreen::Show() {
    if (!MonetizationBaseScreen::Show()) return false;
    // A token other than 0 means the listener is already in place, so showing twice still gives
    // one spin per tap.
    if (_spinButton && !_spinToken) _spinToken = _spinButton->onClick.AddListener([this] { OnSpinClicked(); });
    if (_wheel) {
        _wheel->Start();
        // Removing before adding keeps a single subscription over many showings. Hide does not end
        // it, so a wheel that stops while the screen is hidden still updates the text.
        _wheel->OnStopped.RemoveAll(this);
        _wheel->OnStopped.Add(this, &FortuneWheelScreen::WheelOnOnStopped);
    }
    // Clears the prize of an earlier visit, but leaves the text alone while a spin is still
    // running.
    if (_resultText && !(_wheel && _wheel->IsSpinning())) _resultText->SetText("");
    Refresh();
    return true;
}

bool FortuneWheelScreen::Hide(const ScreenBaseHideInfo* data) {
    if (!MonetizationBaseScreen::Hide(data)) return false;
    if (_spinButton && _spinToken) _spinButton->onClick.RemoveListener(_spinToken);
    _spinToken = 0;
    return true;
}

void FortuneWheelScreen::OnDestroy() {
    *_alive = false;
    if (_spinButton && _spinToken) _spinButton->onClick.RemoveListener(_spinToken);
    _spinToken = 0;
    MonetizationBaseScreen::OnDestroy();
}

// Works out button and label from the wheel's state and the pending advert. The free spin comes
// first: with both kinds available the label is SPIN, with only the advert spin SPIN AGAIN (AD),
// and with neither the button is off and the label points to tomorrow.
void FortuneWheelScreen::Refresh() {
    if (!_wheel) return;
    const bool spinning = _wheel->IsSpinning();
    const bool free = _wheel->CanSpinFree();
    const bool advert = _wheel->CanSpinForAdvert();
    // An advert on its way blocks the button too, although the wheel is not spinning yet and the
    // advert spin still counts as available.
    if (_spinButton) _spinButton->SetInteractable(!spinning && !_advertPending && (free || advert));
    if (_spinLabel) _spinLabel->SetText(free ? "SPIN" : advert ? "SPIN AGAIN (AD)" : "NEXT SPIN TOMORROW");
}

void FortuneWheelScreen::OnSpinClicked() {
    // Repeats the button's conditions, because this method is public and can be called without the
    // button.
    if (!_wheel || _wheel->IsSpinning() || _advertPending) return;
    if (_wheel->CanSpinFree()) {
        if (_resultText) _resultText->SetText("");
        _wheel->Spin(FortuneWheel::SpinKind::Free);
    } else if (_wheel->CanSpinForAdvert()) {
        // Set before the request, since the callback clears it; set afterwards, it would stay on
        // for good if the callback ran during the call.
        _advertPending = true;
        std::weak_ptr<bool> alive = _alive;
        // The fallback name is used only when the wheel has no configuration.
        const std::string placement = _wheel->wheelConfiguration ? _wheel->wheelConfiguration->advertPlacement : "fortune_wheel_spin";
        AdvertisementManager::Instance()->ShowVideo(
            [this, alive](bool watched) {
                if (alive.expired()) return;
                // Cleared whether or not the advert was watched, so the player can try again after
                // breaking it off.
                _advertPending = false;
                // Only a watched advert spins the wheel; otherwise the advert spin is not used up.
                if (watched && _wheel) {
                    if (_resultText) _resultText->SetText("");
                    _wheel->Spin(FortuneWheel::SpinKind::Advert);
                }
                Refresh();
            },
            placement);
    }
    // Runs for both kinds of spin: it turns the button off while the wheel turns or the advert is
    // pending.
    Refresh();
}

void FortuneWheelScreen::WheelOnOnStopped(const FortuneWheel::Prize& prize) {
    if (_resultText) {
        // Types other than Skin and Key are worded as coins: 50 gives "You won 50 coins!", while
        // Key gives "1 key" or "3 keys".
        if (prize.type == "Skin") _resultText->SetText("You won a new skin!");
        else _resultText->SetText("You won " + std::to_string(prize.amount) + (prize.type == "Key" ? (prize.amount == 1 ? " key" : " keys") : " coins") + "!");
    }
    // The button was off during the spin; this offers the next kind of spin or points to tomorrow.
    Refresh();
}

// ---------------------------------------------------------------- menu button

void OpenMonetizationButton::Show() {
    // Drops a listener left from an earlier Show, so one tap opens the hub once.
    Hide();
    if (_button) _token = _button->onClick.AddListener([] { MonetizationController::Instance()->ShowHub(); });
}

void OpenMonetizationButton::Hide() {
    if (_button && _token) _button->onClick.RemoveListener(_token);
    _token = 0;
}
