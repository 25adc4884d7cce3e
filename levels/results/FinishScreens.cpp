/*
 * Runs the result screens: the next button leads through Finish to an advert request and then the
 * creation of a level, at most one at a time per showing. The win screen also takes the level's
 * last payment, writes it out, flies the coins and keys, and may open a popup offering a larger
 * advert reward. If that reward is claimed and paid, the text is updated and the top-up flies as
 * well. The popup and its subscription belong to one showing, and hiding the screen closes both.
 */
#include "levels/results/FinishLoseScreen.h"
#include "levels/results/FinishScreenBase.h"
#include "levels/results/FinishWinScreen.h"

#include "combat/finish/LevelFinishController.h"
#include "levels/duel/Level.h"
#include "economy/popups/ChooseRewardPanelBase.h"
#include "economy/popups/RewardPopupChooseReward.h"
#include "economy/popups/RewardPopupChooseRewardInfo.h"
#include "economy/resources/RewardTypes.h"
#include "economy/rewards/WinAdvertCoinsReward.h"
#include "economy/rewards/WinCoinsReward.h"
#include "economy/rewards/LevelRewardsManager.h"
#include "levels/lifecycle/CommonLevelsManager.h"
#include "ui/screens/ScreensManager.h"
#include "ui/universal/CommonUniversalScreen.h"
#include "services/ads/AdvertisementManager.h"

#include "engine/data/Reflect.h"

#include <algorithm>
#include "engine/log/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER(FinishScreenBase)
ENGINE_REGISTER(FinishWinScreen)
ENGINE_REGISTER(FinishLoseScreen)

// ---------------------------------------------------------------- FinishScreenBase

void FinishScreenBase::Reflect(engine::Reflector<FinishScreenBase>& r) { r.Field("_nextButton", &FinishScreenBase::_nextButton); }

bool FinishScreenBase::Show() {
    if (!ScreenBase::Show()) return false;
    _isFinished = false;
    if (!engine::Object::IsAlive(_nextButton)) {
        // Without it the player could never leave the screen: say so loudly.
        engine::Log::Error(ScreenName() + ": the field _nextButton is not set (template Screens/" + ScreenName() + ")");
        return true;
    }
    // A second Show without a Hide between would otherwise leave two listeners on the button.
    if (_nextToken) _nextButton->onClick.RemoveListener(_nextToken);
    _nextToken = _nextButton->onClick.AddListener([this] { Finish(); });
    return true;
}

bool FinishScreenBase::Hide(const ScreenBaseHideInfo* data) {
    if (!ScreenBase::Hide(data)) return false;
    if (_nextToken && engine::Object::IsAlive(_nextButton)) _nextButton->onClick.RemoveListener(_nextToken);
    // Cleared even when the button is already dead, so the next Show doesn't try to remove a stale
    // token.
    _nextToken = 0;
    return true;
}

void FinishScreenBase::Finish() {
    if (_isFinished) return;
    // Set before the advert and the level creation, so a tap arriving while either runs returns at
    // the check above.
    _isFinished = true;
    ShowInterstitial(SnakeCaseScreenName());
    CommonLevelsManager::Instance()->CreateLevel();
    // A level that could not be built leaves this screen up: let the player try again.
    if (IsActive() && !IsHiding()) _isFinished = false;
}

void FinishScreenBase::ShowInterstitial(const std::string& placement) {
    AdvertisementManager::Instance()->ShowInterstitial(placement);
}

// ---------------------------------------------------------------- FinishWinScreen

void FinishWinScreen::Reflect(engine::Reflector<FinishWinScreen>& r) {
    r.Field("_fatalitySwitcher", &FinishWinScreen::_fatalitySwitcher)
        .Field("_rewardSpot", &FinishWinScreen::_rewardSpot)
        .Field("_rewardText", &FinishWinScreen::_rewardText)
        .Field("_rewardFlyDelay", &FinishWinScreen::_rewardFlyDelay)
        .Field("_offerAdvertCoins", &FinishWinScreen::_offerAdvertCoins);
}

bool FinishWinScreen::Show() {
    if (!FinishScreenBase::Show()) return false;
    _fatalitySwitcher.SwitchActivity(IsFatalityCompleted());
    ShowPayment();
    return true;
}

void FinishWinScreen::ShowPayment() {
    if (!LevelRewardsManager::HasInstance()) return;
    LevelRewardsManager* rewards = LevelRewardsManager::Instance();
    // Held by value, because the record in the manager is dropped on the next line while the
    // amounts are needed to the end of this method.
    const std::optional<LevelPayment> payment = rewards->LastPayment();
    rewards->ForgetLastPayment(); // flown once, even if the screen shows again
    const int coins = payment ? payment->Coins : 0;
    const int keys = payment ? payment->Keys : 0;
    // 50 coins and 1 key read "+50   +1 key", and 50 coins alone read "+50". With neither, the
    // text is emptied so that an earlier payment doesn't stay on the screen.
    if (engine::Object::IsAlive(_rewardText))
        _rewardText->SetText(coins <= 0 && keys <= 0 ? std::string()
                                                     : "+" + std::to_string(coins) + (keys > 0 ? "   +" + std::to_string(keys) + " key" : ""));
    auto* universal = ScreensManager::Instance()->GetUniversalScreen<CommonUniversalScreen>();
    if (!universal || (coins <= 0 && keys <= 0)) return;
    engine::Transform* from = _rewardSpot ? _rewardSpot : GetTransform();
    universal->FlyReward(RewardTypes::CurrencyMain, coins, from, _rewardFlyDelay);
    // Keys set off 0.3 after the coins, so the two flights don't start together.
    universal->FlyReward(RewardTypes::Key, keys, from, _rewardFlyDelay + 0.3f, nullptr, 1);
    // The choice is offered only when the advert pays more: 50 coins against 100 opens the popup,
    // 50 against 50 does not.
    if (_offerAdvertCoins && payment && payment->Coins > 0 && payment->AdvertCoins > payment->Coins) OfferChoice(*payment);
}

void FinishWinScreen::OfferChoice(const LevelPayment& payment) {
    // Drops any earlier popup and its subscription before `_choice` and `_specialToken` are
    // overwritten.
    CloseChoice();
    auto special = std::make_shared<WinAdvertCoinsReward>(payment);
    auto info = std::make_shared<RewardPopupChooseRewardInfo>();
    info->mainReward = special;
    info->defaultReward = std::make_shared<WinCoinsReward>(payment);
    _choice = ScreensManager::Instance()->ShowPopup<RewardPopupChooseReward>(info);
    // Without a live panel there is nothing to subscribe to, but `_choice` stays set so that
    // CloseChoice can still hide the popup.
    if (!_choice || !engine::Object::IsAlive(_choice->chooseRewardPanelBase)) return;
    _specialToken = _choice->chooseRewardPanelBase->OnSpecialClaimed.Add([this, special] {
        // A claim does not by itself mean the reward was paid; until it is, the text keeps the
        // ordinary amount.
        if (!special->WasPaid()) return;
        const int32_t total = special->Payment().AdvertCoins;
        const int32_t keys = special->Payment().Keys;
        if (engine::Object::IsAlive(_rewardText))
            _rewardText->SetText("+" + std::to_string(total) + (keys > 0 ? "   +" + std::to_string(keys) + " key" : ""));
        if (auto* universal = ScreensManager::Instance()->GetUniversalScreen<CommonUniversalScreen>())
            universal->FlyReward(RewardTypes::CurrencyMain, special->TopUp(), _rewardSpot ? _rewardSpot : GetTransform(), 0.1f);
    });
}

void FinishWinScreen::CloseChoice() {
    if (!_choice) return;
    if (engine::Object::IsAlive(_choice->chooseRewardPanelBase)) _choice->chooseRewardPanelBase->OnSpecialClaimed.Remove(_specialToken);
    _specialToken = {};
    // During shutdown the manager may be gone before this screen; then the pointer is simply
    // forgotten.
    if (!ScreensManager::HasInstance()) {
        _choice = nullptr;
        return;
    }
    const auto& shown = ScreensManager::Instance()->ShowedPopups();
    // The player may have closed the popup already, so it is hidden only if it is still among the
    // shown ones.
    if (std::find(shown.begin(), shown.end(), _choice) != shown.end()) ScreensManager::Instance()->HidePopup(_choice);
    _choice = nullptr;
}

bool FinishWinScreen::Hide(const ScreenBaseHideInfo* data) {
    // When the base class refuses to hide, the screen stays up and so does the offer.
    if (!FinishScreenBase::Hide(data)) return false;
    // Leaving the win screen withdraws the offer; an advert already running still pays.
    CloseChoice();
    return true;
}

// The cast gives null when there is no current level or it is not a Level, and a level may have no
// finish controller; each case counts as no fatality.
bool FinishWinScreen::IsFatalityCompleted() const {
    auto* level = dynamic_cast<Level*>(CommonLevelsManager::Instance()->CurrentLevel());
    ::LevelFinishController* finish = level ? level->LevelFinishController() : nullptr;
    return finish && finish->IsFatalityCompleted();
}
