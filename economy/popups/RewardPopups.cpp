/*
 * Shows rewards in popups and on buttons, and pays them on a claim or after a watched advert. A
 * plain popup collects its main reward on the click and closes; the choosing popup hands two
 * rewards to a panel, whose claim buttons appear after a delay. The panel pays the default at once
 * and the special one through an advert, and both paths mark the same Arming, so one showing pays
 * at most one of them. An advert may end after its panel or button is destroyed, so its callback
 * holds shared copies of the reward and of an alive flag. Initialize must precede Show: it stores
 * the reward that Show draws.
 */
#include "economy/popups/ButtonGetAdMoney.h"
#include "economy/popups/ChooseRewardCurrencyPanel.h"
#include "economy/popups/ChooseRewardPanelBase.h"
#include "economy/popups/ChooseRewardSettings.h"
#include "economy/popups/ClaimRewardButton.h"
#include "economy/popups/RewardPopupBase.h"
#include "economy/popups/RewardPopupChooseReward.h"
#include "economy/popups/RewardPopupChooseRewardInfo.h"
#include "economy/popups/RewardPopupTwoButtons.h"
#include "economy/popups/RewardTextForm.h"
#include "economy/popups/RewardUIElement.h"
#include "economy/popups/RewardUiSettings.h"

#include "core/bootstrap/GameContainer.h"
#include "core/bootstrap/TextsSettings.h"
#include "core/time/DelayManager.h"
#include "economy/resources/IHasAmount.h"
#include "economy/resources/MainCurrencyRewardSO.h"
#include "economy/resources/RewardSO.h"
#include "services/ads/AdvertisementManager.h"
#include "ui/screens/ScreensManager.h"
#include "ui/widgets/SwitchableUiElementBase.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

ENGINE_REGISTER(RewardPopupBase)
ENGINE_REGISTER(RewardPopupTwoButtons)
ENGINE_REGISTER(RewardPopupChooseReward)
ENGINE_REGISTER(ChooseRewardPanelBase)
ENGINE_REGISTER(ChooseRewardCurrencyPanel)
ENGINE_REGISTER(ChooseRewardSettings)
ENGINE_REGISTER(ClaimRewardButton)
ENGINE_REGISTER(RewardUIElement)
ENGINE_REGISTER(RewardUiSettings)
ENGINE_REGISTER(ButtonGetAdMoney)

// ---------------------------------------------------------------- text form

std::string RewardTextForm::Of(const RewardSO* reward) {
    // The order matters: an amount wins over the reward's own text, so a reward with Amount() 60
    // reads "60" even if its Text() says something else.
    if (!reward) return {};
    if (const auto* amount = dynamic_cast<const IHasAmount*>(reward)) return std::to_string(amount->Amount());
    return reward->Text();
}

std::string RewardTextForm::Format(const std::string& format, const std::string& value) {
    std::string out = format;
    // Only the first "{0}" is replaced, and 3 is the length of that mark: "Get money\n{0}" with
    // "60" gives "Get money\n60". A format without the mark comes back whole and the value is
    // dropped.
    const auto at = out.find("{0}");
    return at == std::string::npos ? out : out.replace(at, 3, value);
}

// ---------------------------------------------------------------- RewardPopupBase

void RewardPopupBase::Reflect(engine::Reflector<RewardPopupBase>& r) {
    r.Field("mainClaimButton", &RewardPopupBase::mainClaimButton)
        .Field("mainRewardImage", &RewardPopupBase::mainRewardImage)
        .Field("mainRewardTexts", &RewardPopupBase::mainRewardTexts)
        .Field("headerText", &RewardPopupBase::headerText)
        .Field("mainRewardText", &RewardPopupBase::mainRewardText)
        .Field("shouldFormatMainRewardText", &RewardPopupBase::shouldFormatMainRewardText);
}

void RewardPopupBase::Initialize(std::shared_ptr<const ScreenBaseShowInfo> data) {
    PopupBase::Initialize(data);
    // Show info of another kind is accepted: the popup still opens, with mainReward and the title
    // left as they were.
    const auto* info = dynamic_cast<const RewardPopupShowInfo*>(data.get());
    if (!info) return;
    mainReward = info->mainReward;
    if (!info->headerText.empty() && engine::Object::IsAlive(headerText)) headerText->SetText(info->headerText);
}

bool RewardPopupBase::Show() {
    // When the base refuses to show, nothing is wired or drawn, so a refused call leaves the
    // current listener and texts alone.
    if (!PopupBase::Show()) return false;
    if (engine::Object::IsAlive(mainClaimButton)) {
        // Token 0 means no listener. A Show repeated without a Hide would otherwise leave two
        // listeners, and one tap would run the claim twice.
        if (_mainToken) mainClaimButton->onClick.RemoveListener(_mainToken);
        // The lambda makes a virtual call, so a derived popup changes what the button does by
        // overriding MainClaimClicked and leaves this wiring alone.
        _mainToken = mainClaimButton->onClick.AddListener([this] { MainClaimClicked(); });
    }
    // Without a reward the sprite is cleared, so the icon of an earlier showing doesn't stay on
    // screen.
    if (engine::Object::IsAlive(mainRewardImage)) mainRewardImage->SetSprite(mainReward ? mainReward->Sprite() : nullptr);
    // With formatting on, a mainRewardText of "+{0}" and an amount of 60 give "+60"; with it off,
    // the text is shown as written, braces included.
    const std::string words = shouldFormatMainRewardText ? RewardTextForm::Format(mainRewardText, RewardTextForm::Of(mainReward.get()))
                                                         : mainRewardText;
    for (engine::Text* t : mainRewardTexts)
        if (engine::Object::IsAlive(t)) t->SetText(words);
    return true;
}

bool RewardPopupBase::Hide(const ScreenBaseHideInfo* data) {
    // The listener goes only once the base has agreed to hide; a refused hide leaves the popup
    // open with its button working.
    if (!PopupBase::Hide(data)) return false;
    if (_mainToken && engine::Object::IsAlive(mainClaimButton)) mainClaimButton->onClick.RemoveListener(_mainToken);
    _mainToken = 0;
    return true;
}

void RewardPopupBase::MainClaimClicked() {
    // Once per showing: a second tap during the hide must not grant again.
    if (_mainToken && engine::Object::IsAlive(mainClaimButton)) mainClaimButton->onClick.RemoveListener(_mainToken);
    _mainToken = 0;
    // A missing reward pays nothing, but the popup still closes, so the player isn't left on a
    // screen whose button no longer answers.
    if (mainReward) mainReward->Collect();
    RewardClaimed();
}

// The closing step shared by both kinds of popup: the plain claim comes here after collecting, the
// choosing popup after its panel has paid. It must not grant anything itself, or the panel's
// reward would be paid twice.
void RewardPopupBase::RewardClaimed() { ClosePopup(); }

// ---------------------------------------------------------------- RewardPopupTwoButtons

void RewardPopupTwoButtons::Reflect(engine::Reflector<RewardPopupTwoButtons>& r) {
    r.Field("additionalButton", &RewardPopupTwoButtons::additionalButton);
}

bool RewardPopupTwoButtons::Show() {
    // The base goes first, so the closing button is wired only for a showing that was accepted.
    if (!RewardPopupBase::Show()) return false;
    if (engine::Object::IsAlive(additionalButton)) {
        if (_additionalToken) additionalButton->onClick.RemoveListener(_additionalToken);
        // Closes without touching mainReward. The listener stays until Hide clears it, unlike the
        // main claim's, because a second tap here can't grant anything.
        _additionalToken = additionalButton->onClick.AddListener([this] { ClosePopup(); });
    }
    return true;
}

bool RewardPopupTwoButtons::Hide(const ScreenBaseHideInfo* data) {
    if (!RewardPopupBase::Hide(data)) return false;
    if (_additionalToken && engine::Object::IsAlive(additionalButton)) additionalButton->onClick.RemoveListener(_additionalToken);
    _additionalToken = 0;
    return true;
}

// ---------------------------------------------------------------- RewardPopupChooseReward

void RewardPopupChooseReward::Reflect(engine::Reflector<RewardPopupChooseReward>& r) {
    r.Field("chooseRewardPanelBase", &RewardPopupChooseReward::chooseRewardPanelBase);
}

void RewardPopupChooseReward::Initialize(std::shared_ptr<const ScreenBaseShowInfo> data) {
    // Must run before the panel is shown: it fills mainReward, which is passed to the panel below
    // as the special reward.
    RewardPopupTwoButtons::Initialize(data);
    const auto* info = dynamic_cast<const RewardPopupChooseRewardInfo*>(data.get());
    if (!info) return;
    defaultReward = info->defaultReward;
    if (!engine::Object::IsAlive(chooseRewardPanelBase)) {
        engine::Log::Error(ScreenName() + ": the field chooseRewardPanelBase is not set (template Screens/" + ScreenName() + ")");
        return;
    }
    // Initialize may run again before a Hide; the flag keeps the panel from holding this handler
    // twice. Hide resets it together with the removal.
    if (!_listening) {
        chooseRewardPanelBase->OnRewardClaimed.Add(this, &RewardPopupChooseReward::PanelOnRewardClaimed);
        _listening = true;
    }
    // Starts a new offer on the panel, with claim flags of its own, so a claim made in an earlier
    // showing doesn't block this one.
    chooseRewardPanelBase->Show(mainReward, defaultReward);
}

// Replaces the base version entirely, so the click neither collects mainReward nor drops the
// listener. The button can thus ask again after an advert that wasn't watched, while the panel's
// flags stop repeated taps.
void RewardPopupChooseReward::MainClaimClicked() {
    // The main reward is the advert's: the inherited button asks for it like the special button.
    if (engine::Object::IsAlive(chooseRewardPanelBase)) chooseRewardPanelBase->RequestSpecial();
}

void RewardPopupChooseReward::PanelOnRewardClaimed(bool) {
    // The panel has already paid by now, so this only closes. The check skips a claim that arrives
    // when the popup is closed or on its way out.
    if (IsActive() && !IsHiding()) RewardClaimed();
}

bool RewardPopupChooseReward::Hide(const ScreenBaseHideInfo* data) {
    if (!RewardPopupTwoButtons::Hide(data)) return false;
    if (engine::Object::IsAlive(chooseRewardPanelBase)) {
        // Takes the click callbacks off both claim buttons but leaves the panel's offer in place:
        // an advert still playing at this point pays when it ends, with this popup no longer
        // listening.
        chooseRewardPanelBase->UnSubscribeFromButtons(true);
        chooseRewardPanelBase->OnRewardClaimed.Remove(this, &RewardPopupChooseReward::PanelOnRewardClaimed);
    }
    _listening = false;
    return true;
}

// ---------------------------------------------------------------- ChooseRewardPanelBase

void ChooseRewardPanelBase::Reflect(engine::Reflector<ChooseRewardPanelBase>& r) {
    r.Field("specialClaim", &ChooseRewardPanelBase::specialClaim)
        .Field("defaultClaim", &ChooseRewardPanelBase::defaultClaim)
        .Field("specialText", &ChooseRewardPanelBase::specialText)
        .Field("defaultText", &ChooseRewardPanelBase::defaultText)
        .Field("isFormatSpecial", &ChooseRewardPanelBase::isFormatSpecial)
        .Field("isFormatDefault", &ChooseRewardPanelBase::isFormatDefault);
}

// Advert callbacks share this flag and outlive the panel; they read it before touching any member.
void ChooseRewardPanelBase::OnDestroy() { *_alive = false; }

std::string ChooseRewardPanelBase::GetSpecialText(const std::string& value) const {
    return isFormatSpecial ? RewardTextForm::Format(specialText, value) : specialText;
}
std::string ChooseRewardPanelBase::GetDefaultText(const std::string& value) const {
    return isFormatDefault ? RewardTextForm::Format(defaultText, value) : defaultText;
}

void ChooseRewardPanelBase::Show(std::shared_ptr<RewardSO> special, std::shared_ptr<RewardSO> defaultValue) {
    specialReward = std::move(special);
    defaultReward = std::move(defaultValue);
    // A fresh object rather than reset flags: a callback from the previous showing still holds the
    // old one, so it can tell that the panel has moved on and can't mark the new offer as claimed.
    _arming = std::make_shared<Arming>();
    if (engine::Object::IsAlive(specialClaim))
        specialClaim->Show([this] { RequestSpecial(); }, GetSpecialText(RewardTextForm::Of(specialReward.get())));
    else engine::Log::Error(GetSceneObject()->GetName() + ": ChooseRewardPanelBase.specialClaim is not set");
    // The default button is optional, so its absence is no error, unlike that of the special one.
    if (engine::Object::IsAlive(defaultClaim))
        defaultClaim->Show([this] { ClaimDefault(); }, GetDefaultText(RewardTextForm::Of(defaultReward.get())));
}

void ChooseRewardPanelBase::RequestSpecial() {
    // Both the special button and the popup's main claim button lead here; the flags let one
    // advert run at a time and none after a claim. Before the first Show there is no offer and the
    // call does nothing.
    if (!_arming || _arming->claimed || _arming->advertPending) return;
    _arming->advertPending = true;
    // Copies for the callback, taken now because a later Show replaces the members and a destroyed
    // panel loses them.
    std::shared_ptr<Arming> arming = _arming;
    std::shared_ptr<RewardSO> reward = specialReward;
    std::shared_ptr<bool> alive = _alive;
    AdvertisementManager::Instance()->ShowVideo(
        [this, arming, reward, alive](bool watched) {
            // Cleared even when the advert wasn't watched, so that the player can ask for another
            // one in the same showing.
            arming->advertPending = false;
            // A claim made meanwhile (the default) already used this offer.
            if (!watched || arming->claimed) return;
            arming->claimed = true;
            // The order of the test matters: _arming is a member, and it may be read only once the
            // flag shows that the panel still exists.
            if (*alive && arming == _arming) {
                UnSubscribeFromButtons(true);
                ConfirmReward(true);
                OnSpecialClaimed.Invoke();
            } else if (reward) {
                // The panel moved on while the advert played: the watched advert still pays.
                reward->Collect();
            }
        },
        AdPlacement);
}

void ChooseRewardPanelBase::ClaimDefault() {
    // A pending advert doesn't block the default claim. If the default is taken first, claimed is
    // set and the advert's callback then pays nothing.
    if (!_arming || _arming->claimed) return;
    _arming->claimed = true;
    // The buttons go before the reward is paid and announced, so listeners of the claim find them
    // already switched off.
    UnSubscribeFromButtons(true);
    ConfirmReward(false);
    OnDefaultClaimed.Invoke();
}

void ChooseRewardPanelBase::ConfirmReward(bool isSpecial) {
    if (isSpecial) {
        if (specialReward) specialReward->Collect();
    } else if (defaultReward) {
        defaultReward->Collect();
    }
    // Raised after the payment, and also when the reward is missing, so that the popup closes
    // either way.
    OnRewardClaimed.Invoke(isSpecial);
}

// With false, only the special button is taken away and the default one can still be claimed.
void ChooseRewardPanelBase::UnSubscribeFromButtons(bool unsubscribeDefault) {
    if (engine::Object::IsAlive(specialClaim)) specialClaim->Hide();
    if (unsubscribeDefault && engine::Object::IsAlive(defaultClaim)) defaultClaim->Hide();
}

void ChooseRewardPanelBase::SimulateSpecialClick() {
    // The click must come before the buttons are hidden, because Hide removes the very callback it
    // relies on.
    if (engine::Object::IsAlive(specialClaim)) specialClaim->SimulateClick();
    UnSubscribeFromButtons(true);
}

void ChooseRewardPanelBase::SimulateDefaultClick() {
    if (engine::Object::IsAlive(defaultClaim)) defaultClaim->SimulateClick();
    UnSubscribeFromButtons(true);
}

void ChooseRewardCurrencyPanel::Reflect(engine::Reflector<ChooseRewardCurrencyPanel>& r) {
    r.Field("rewardElement", &ChooseRewardCurrencyPanel::rewardElement);
}

void ChooseRewardCurrencyPanel::Show(std::shared_ptr<RewardSO> special, std::shared_ptr<RewardSO> defaultValue) {
    ChooseRewardPanelBase::Show(std::move(special), std::move(defaultValue));
    // Reads the member and not the parameter, which was moved from in the line above.
    if (engine::Object::IsAlive(rewardElement)) rewardElement->Initialize(defaultReward.get());
}

// ---------------------------------------------------------------- ClaimRewardButton

void ClaimRewardButton::Reflect(engine::Reflector<ClaimRewardButton>& r) {
    r.Field("claimButton", &ClaimRewardButton::claimButton)
        .Field("currencySpawnPoint", &ClaimRewardButton::currencySpawnPoint)
        .Field("delayToShowButton", &ClaimRewardButton::delayToShowButton)
        .Field("buttonShowDuration", &ClaimRewardButton::buttonShowDuration)
        .Field("canvasGroup", &ClaimRewardButton::canvasGroup)
        .Field("text", &ClaimRewardButton::text);
}

void ClaimRewardButton::Awake() {
    // References set in the data win; the components on the same object only fill the gaps.
    if (!claimButton) claimButton = GetSceneObject()->GetComponent<engine::Button>();
    if (!canvasGroup) canvasGroup = GetSceneObject()->GetComponent<engine::CanvasGroup>();
}

void ClaimRewardButton::OnDestroy() { StopAll(); }

engine::SceneObject* ClaimRewardButton::CurrencyPoint() const {
    return currencySpawnPoint ? currencySpawnPoint : GetSceneObject();
}

// Without a group the button counts as fully visible, which is also the value the fade runs
// towards.
float ClaimRewardButton::Alpha() const { return engine::Object::IsAlive(canvasGroup) ? canvasGroup->GetAlpha() : 1.0f; }

void ClaimRewardButton::SetAlpha(float alpha) {
    if (!engine::Object::IsAlive(canvasGroup)) return;
    canvasGroup->SetAlpha(alpha);
    // Invisible takes no taps, and lets them through to what lies beneath.
    canvasGroup->SetInteractable(alpha > 0);
    canvasGroup->SetBlocksRaycasts(alpha > 0);
}

// The delay and the fade both capture this, so they must end before the button is destroyed,
// hidden or shown again.
void ClaimRewardButton::StopAll() {
    _fade.Kill();
    _fade = {};
    if (DelayManager::HasInstance()) DelayManager::Instance()->StopExecuter(_delay);
    _delay = {};
}

void ClaimRewardButton::Show(std::function<void()> clickCallback, const std::string& buttonText) {
    StopAll();
    SetAlpha(0);
    // Wired at once, before the delay is over; it is the zero alpha that holds taps back, so a
    // button without a canvasGroup can be clicked straight away.
    if (engine::Object::IsAlive(claimButton) && clickCallback) _callbacks.push_back(claimButton->onClick.AddListener(std::move(clickCallback)));
    if (!buttonText.empty() && engine::Object::IsAlive(text)) text->SetText(buttonText);
    _delay = DelayManager::Instance()->ExecuteInTimeUnscaled(delayToShowButton, [this] {
        _delay = {};
        if (!engine::Object::IsAlive(canvasGroup)) return;
        // No fade for a zero or negative duration: the button appears at full alpha as soon as the
        // delay ends.
        if (buttonShowDuration <= 0) {
            SetAlpha(1);
            return;
        }
        // SetAlpha runs on each step, so the button takes taps from the first step above 0 and not
        // only at the end of the fade.
        _fade = engine::Tween::To([this] { return Alpha(); }, [this](float a) { SetAlpha(a); }, 1.0f, buttonShowDuration).SetUpdate(true);
    });
}

void ClaimRewardButton::Hide() {
    StopAll();
    if (engine::Object::IsAlive(claimButton))
        for (auto token : _callbacks) claimButton->onClick.RemoveListener(token);
    _callbacks.clear();
}

void ClaimRewardButton::SimulateClick() {
    // Goes through the real click event, so every listener on the button runs, not just those
    // added by Show.
    if (engine::Object::IsAlive(claimButton)) claimButton->onClick.Invoke();
}

// ---------------------------------------------------------------- RewardUIElement, RewardUiSettings

void RewardUIElement::Reflect(engine::Reflector<RewardUIElement>& r) {
    r.Field("rewardText", &RewardUIElement::rewardText)
        .Field("rewardImage", &RewardUIElement::rewardImage)
        .Field("uiSettings", &RewardUIElement::uiSettings);
}

void RewardUIElement::Initialize(const RewardSO* reward) {
    if (engine::Object::IsAlive(rewardText)) rewardText->SetText(RewardTextForm::Of(reward));
    if (!engine::Object::IsAlive(rewardImage)) return;
    if (!reward) {
        rewardImage->SetSprite(nullptr);
        return;
    }
    // The icon set for the type comes first; the reward's own sprite stands in when there are no
    // settings, no entry for the type, or an entry without a sprite.
    std::shared_ptr<engine::Sprite> sprite = uiSettings ? uiSettings->GetSprite(reward->RewardType()) : nullptr;
    rewardImage->SetSprite(sprite ? sprite : reward->Sprite());
}

engine::SceneObject* RewardUIElement::ImageTransform() const {
    return engine::Object::IsAlive(rewardImage) ? rewardImage->GetSceneObject() : nullptr;
}

void RewardUiSettings::RewardUiInfo::Reflect(engine::Reflector<RewardUiInfo>& r) {
    r.Field("RewardType", &RewardUiInfo::RewardType).Field("RewardSprite", &RewardUiInfo::RewardSprite);
}
void RewardUiSettings::Reflect(engine::Reflector<RewardUiSettings>& r) { r.Field("rewardUiInfos", &RewardUiSettings::rewardUiInfos); }

std::shared_ptr<engine::Sprite> RewardUiSettings::GetSprite(const std::string& currencyType) const {
    // The first match ends the search even if its sprite is empty, so a later duplicate of the
    // type is never reached.
    for (const RewardUiInfo& info : rewardUiInfos)
        if (info.RewardType == currencyType) return info.RewardSprite;
    return nullptr;
}

// ---------------------------------------------------------------- ButtonGetAdMoney

void ButtonGetAdMoney::Reflect(engine::Reflector<ButtonGetAdMoney>& r) {
    r.Field("_adReward", &ButtonGetAdMoney::_adReward)
        .Field("_adMoneyText", &ButtonGetAdMoney::_adMoneyText)
        .Field("_adPlacement", &ButtonGetAdMoney::_adPlacement)
        .Field("_switchable", &ButtonGetAdMoney::_switchable);
}

void ButtonGetAdMoney::OnDestroy() {
    *_alive = false;
    ButtonBase::Hide();
}

void ButtonGetAdMoney::Show() {
    ButtonBase::Show();
    Refresh();
}

void ButtonGetAdMoney::Refresh() {
    if (engine::Object::IsAlive(_adMoneyText)) {
        const std::string format = GameContainer::HasInstance() ? GameContainer::Instance()->GetTextsSettings().GetMoneyForAd : "Get money\n{0}";
        _adMoneyText->SetText(RewardTextForm::Format(format, _adReward ? std::to_string(_adReward->amountToAdd) : "0"));
    }
    // Checked on each Refresh only, so a connection lost afterwards shows on the button at the
    // next Refresh.
    if (engine::Object::IsAlive(_switchable)) _switchable->SwitchActivity(AdvertisementManager::Instance()->HasInternet());
}

void ButtonGetAdMoney::Click() {
    if (!_adReward) {
        engine::Log::Error(GetSceneObject()->GetName() + ": ButtonGetAdMoney._adReward is not set");
        return;
    }
    // One advert at a time: a second tap during it must not pay twice.
    if (_advertPending) return;
    _advertPending = true;
    // The callback shares the reward, so a watched advert pays even if the button is destroyed
    // while it plays.
    std::shared_ptr<MainCurrencyRewardSO> reward = _adReward;
    std::shared_ptr<bool> alive = _alive;
    AdvertisementManager::Instance()->ShowVideo(
        [this, reward, alive](bool watched) {
            // The flag is a member, so it is touched only while the button exists; the payment
            // below needs no such check.
            if (*alive) _advertPending = false;
            if (watched) reward->Collect();
        },
        _adPlacement);
}
