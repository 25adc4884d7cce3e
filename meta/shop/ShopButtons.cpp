/*
 * Draws a shop button and the strip under it from the skin's current state, and carries out its
 * taps. Initialize must give the button its skin first; Show then subscribes the two buttons.
 * UpdateButton asks the skin for its state each time and passes on to the method for that state,
 * which fills the strip through SetTextPanel. An action tap plays, asks for the skin to be put on,
 * buys it or shows an advert, depending on the same state. The base button leaves putting the skin
 * on to the listeners of OnUnlockSkin, while HorizontalShopButton also does it on selection.
 */
#include "meta/shop/ShopButtonBase.h"
#include "meta/shop/ShopButtonInfoPanelBase.h"
#include "meta/shop/SkinPurchase.h"

#include "core/bootstrap/GameContainer.h"
#include "core/bootstrap/TextsSettings.h"
#include "economy/resources/CurrencyDataSO.h"
#include "economy/resources/MainMoneyHandler.h"
#include "economy/resources/PremiumMoneyHandler.h"
#include "media/sound/SoundManager.h"
#include "services/ads/AdvertisementManager.h"
#include "ui/screens/ScreensManager.h"
#include "ui/widgets/SwitchableUiElementBase.h"

#include "engine/core/SceneObject.h"
#include "engine/mobile/Haptics.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

ENGINE_REGISTER(ShopButtonInfoPanelBase)
ENGINE_REGISTER(ShopButtonBase)
ENGINE_REGISTER(HorizontalShopButton)
ENGINE_REGISTER(ExampleSkinShopButton)

namespace {
// The two halves are independent: an impact of None or an empty sound name skips just its own
// half.
void PlayFeedback(engine::HapticImpactType impact, const std::string& sound) {
    if (impact != engine::HapticImpactType::None) engine::Haptics::Play(impact);
    if (!sound.empty() && SoundManager::HasInstance()) SoundManager::Instance()->PlaySfx(sound);
}
// "Level {0}" with 7 gives "Level 7". A format without the placeholder gets the number appended
// after a space, so it is still shown.
std::string Format(const std::string& format, int value) {
    std::string out = format;
    const auto at = out.find("{0}");
    if (at == std::string::npos) return out + " " + std::to_string(value);
    return out.replace(at, 3, std::to_string(value));
}
const TextsSettings* Texts() { return &GameContainer::Instance()->GetTextsSettings(); }
} // namespace

// ---------------------------------------------------------------- info panel

void ShopButtonInfoPanelBase::Reflect(engine::Reflector<ShopButtonInfoPanelBase>& r) {
    r.Field("_textInfo", &ShopButtonInfoPanelBase::_textInfo)
        .Field("_textPrice", &ShopButtonInfoPanelBase::_textPrice)
        .Field("_imagePrice", &ShopButtonInfoPanelBase::_imagePrice)
        .Field("_button", &ShopButtonInfoPanelBase::_button)
        .Field("_buttonImage", &ShopButtonInfoPanelBase::_buttonImage)
        .Field("_adsSprite", &ShopButtonInfoPanelBase::_adsSprite)
        .Field("_mainCurrencySprite", &ShopButtonInfoPanelBase::_mainCurrencySprite)
        .Field("_premiumCurrencySprite", &ShopButtonInfoPanelBase::_premiumCurrencySprite);
}

engine::RectTransform* ShopButtonInfoPanelBase::RectTransform() const { return GetComponent<engine::RectTransform>(); }

// Switches the two components and not their scene objects, which stay active.
void ShopButtonInfoPanelBase::SwitchButton(bool on) {
    if (_button) _button->SetEnabled(on);
    if (_buttonImage) _buttonImage->SetEnabled(on);
}

// This and SetTextPrice each hide what the other shows, so the strip never holds an info text and
// a price together.
void ShopButtonInfoPanelBase::SetTextInfo(const std::string& text) {
    _shown = text;
    if (_textInfo) {
        _textInfo->GetSceneObject()->SetActive(true);
        _textInfo->SetText(text);
    }
    if (_textPrice) _textPrice->GetSceneObject()->SetActive(false);
    if (_imagePrice) _imagePrice->GetSceneObject()->SetActive(false);
}

void ShopButtonInfoPanelBase::SetTextPrice(const std::string& text, std::shared_ptr<engine::Sprite> sprite) {
    _shown = text;
    if (_textInfo) _textInfo->GetSceneObject()->SetActive(false);
    if (_textPrice) {
        _textPrice->GetSceneObject()->SetActive(true);
        _textPrice->SetText(text);
    }
    if (_imagePrice) {
        // The sprite is tested before the next line moves from it; in the other order the test
        // could see an emptied pointer. Without a sprite the icon is hidden and the price text
        // stands alone.
        _imagePrice->GetSceneObject()->SetActive(static_cast<bool>(sprite));
        _imagePrice->SetSprite(std::move(sprite));
    }
}

// The entry point to use for a full change: calling SetTextInfo or SetTextPrice directly changes
// the text but leaves _type and the button as they were.
void ShopButtonInfoPanelBase::SetTextPanel(TextPanelTypes type, const std::string& text) {
    _type = type;
    switch (type) {
    case TextPanelTypes::Info:
        SetTextInfo(text);
        // An info text offers nothing to do, so this is the one kind that turns the button off.
        SwitchButton(false);
        break;
    case TextPanelTypes::Action:
        SwitchButton(true);
        SetTextInfo(text);
        break;
    case TextPanelTypes::PriceMainCurrency: {
        SwitchButton(true);
        CurrencyDataSO* data = MainMoneyHandler::Instance()->CurrencyData();
        // The currency's own icon wins; the panel's sprite serves when the currency has no data or
        // no icon.
        SetTextPrice(text, data && data->Sprite() ? data->Sprite() : _mainCurrencySprite);
        break;
    }
    case TextPanelTypes::PricePremiumCurrency: {
        SwitchButton(true);
        CurrencyDataSO* data = PremiumMoneyHandler::Instance()->CurrencyData();
        SetTextPrice(text, data && data->Sprite() ? data->Sprite() : _premiumCurrencySprite);
        break;
    }
    case TextPanelTypes::PriceAds:
        SwitchButton(true);
        // Adverts have no currency data to ask, so the icon is the panel's own.
        SetTextPrice(text, _adsSprite);
        break;
    }
}

// ---------------------------------------------------------------- button

void ShopButtonBase::Reflect(engine::Reflector<ShopButtonBase>& r) {
    r.Field("_rootTransform", &ShopButtonBase::_rootTransform)
        .Field("_skinImage", &ShopButtonBase::_skinImage)
        .Field("_switchableUiBackground", &ShopButtonBase::_switchableUiBackground)
        .Field("_selectButton", &ShopButtonBase::_selectButton)
        .Field("_actionButton", &ShopButtonBase::_actionButton)
        .Field("_infoPanel", &ShopButtonBase::_infoPanel)
        .Field("_buttomRoot", &ShopButtonBase::_buttomRoot)
        .Field("_findAnimationInfo", &ShopButtonBase::_findAnimationInfo)
        .Field("_findCanvasGroup", &ShopButtonBase::_findCanvasGroup)
        .Field("_selectionOffset", &ShopButtonBase::_selectionOffset)
        .Field("_selectionSwither", &ShopButtonBase::_selectionSwither)
        .Field("_selectImpact", &ShopButtonBase::_selectImpact)
        .Field("_selectSound", &ShopButtonBase::_selectSound)
        .Field("_openImpact", &ShopButtonBase::_openImpact)
        .Field("_openSound", &ShopButtonBase::_openSound);
}

void ShopButtonBase::Initialize(std::shared_ptr<RewardSO> skin) {
    // Has to be set before SwitchSelectionState, which redraws the button from it. A reward of the
    // wrong kind is logged but kept; Skin() is then null and the drawing and action methods return
    // early.
    _skin = std::move(skin);
    if (!Skin()) engine::Log::Error("Shop button " + GetSceneObject()->GetName() + ": its reward is not a skin");
    SwitchSelectionState(false);
    if (_findCanvasGroup) _findCanvasGroup->SetAlpha(0);
}

void ShopButtonBase::Show() {
    // Drops the old listeners first, so repeated shows leave one per button.
    Hide();
    if (_selectButton) _selectToken = _selectButton->onClick.AddListener([this] { OnSelectButtonClicked(); });
    if (_actionButton) _actionToken = _actionButton->onClick.AddListener([this] { OnActionButtonClicked(); });
}

void ShopButtonBase::Hide() {
    if (_selectButton && _selectToken) _selectButton->onClick.RemoveListener(_selectToken);
    if (_actionButton && _actionToken) _actionButton->onClick.RemoveListener(_actionToken);
    _selectToken = _actionToken = 0;
}

void ShopButtonBase::OnDestroy() {
    *_alive = false;
    Hide();
    _findTweener.Kill();
}

// CanSelect gates taps alone; code that calls SelectButton directly bypasses it.
void ShopButtonBase::OnSelectButtonClicked() {
    if (CanSelect()) SelectButton(true);
}

void ShopButtonBase::SelectButton(bool isManualSelect) {
    if (isManualSelect) PlayFeedback(_selectImpact, _selectSound);
    // Listeners run before this button lights up, so one that clears the highlight on every button
    // can't switch this one off again.
    OnButtonSelected.Invoke(this);
    SwitchSelectionState(true);
}

// Every change of selection also redraws the skin's state, so callers needn't call UpdateButton as
// well.
void ShopButtonBase::SwitchSelectionState(bool isSelected) {
    _isActive = isSelected;
    UpdateButton();
    _selectionSwither.SwitchActivity(isSelected);
    // The position is set, not added to, so repeated calls don't drift: the default offset puts
    // the root at (0, 8) and deselecting returns it to (0, 0). The root must therefore rest at
    // zero in its parent.
    if (_rootTransform) _rootTransform->SetAnchoredPosition(isSelected ? glm::vec2(_selectionOffset) : glm::vec2(0));
    if (_switchableUiBackground) _switchableUiBackground->SwitchActivity(isSelected);
}

void ShopButtonBase::RefreshButton() {
    ISkinReward* skin = Skin();
    // The highlight follows what is worn: a skin in any state but Used, or a missing one, leaves
    // the button unselected.
    SwitchSelectionState(skin && skin->CurrentSkinState() == SkinState::Used);
}

void ShopButtonBase::UpdateButton() {
    ISkinReward* skin = Skin();
    if (!skin) return;
    const SkinState state = skin->CurrentSkinState();
    // A locked skin without an inactive picture falls back to the normal one.
    if (_skinImage) _skinImage->SetSprite(state == SkinState::Locked && skin->InactiveSprite() ? skin->InactiveSprite() : skin->Sprite());
    if (_buttomRoot) _buttomRoot->SetActive(true);
    switch (state) {
    case SkinState::Locked: UpdateButtonLocked(); break;
    case SkinState::Unlocked: UpdateButtonUnlocked(false); break;
    case SkinState::Used: UpdateButtonUsed(false); break;
    }
}

// Expects a valid skin, which UpdateButton has checked before coming here.
void ShopButtonBase::UpdateButtonLocked() {
    ISkinReward* skin = Skin();
    if (_buttomRoot) _buttomRoot->SetActive(true);
    if (!_infoPanel) return;
    const SkinProgressInfo need = skin->GetInfo();
    const TextsSettings* texts = Texts();
    switch (need.Type) {
    case SkinGetType::MainCurrency: _infoPanel->SetTextPanel(TextPanelTypes::PriceMainCurrency, std::to_string(need.Value)); break;
    case SkinGetType::PremiumCurrency:
        _infoPanel->SetTextPanel(TextPanelTypes::PricePremiumCurrency, std::to_string(need.Value));
        break;
    case SkinGetType::ChestRoom: _infoPanel->SetTextPanel(TextPanelTypes::Info, texts ? texts->ChestRoomInfo : "Chest room"); break;
    case SkinGetType::Days: _infoPanel->SetTextPanel(TextPanelTypes::Info, Format(texts ? texts->DayFormat : "Day {0}", need.Value)); break;
    case SkinGetType::Level:
        _infoPanel->SetTextPanel(TextPanelTypes::Info, Format(texts ? texts->LevelFormat : "Level {0}", need.Value));
        break;
    case SkinGetType::Ads:
        // Shows views watched out of views needed, such as "1/3".
        _infoPanel->SetTextPanel(TextPanelTypes::PriceAds, std::to_string(skin->GetSkinProgressInfo(SkinGetType::Ads).Value) +
                                                              "/" + std::to_string(need.Value));
        break;
    case SkinGetType::PercentProgress:
    case SkinGetType::None:
        _infoPanel->SetTextPanel(TextPanelTypes::Info, skin->Reward()->Text());
        // These kinds can't be bought or watched for here, so the bottom part is hidden.
        // UpdateButton turns it on again before each redraw, so it returns once the skin is
        // unlocked.
        if (_buttomRoot) _buttomRoot->SetActive(false);
        break;
    }
}

void ShopButtonBase::UpdateButtonUnlocked(bool isOverride) {
    // An override that draws the state itself passes true to skip this drawing; UpdateButton
    // passes false.
    if (isOverride) return;
    if (_buttomRoot) _buttomRoot->SetActive(true);
    if (_infoPanel) _infoPanel->SetTextPanel(TextPanelTypes::Info, Skin()->Reward()->Text());
}

// A worn skin gets the same strip as an owned one; what sets it apart is the selection highlight
// from RefreshButton.
void ShopButtonBase::UpdateButtonUsed(bool isOverride) { UpdateButtonUnlocked(isOverride); }

void ShopButtonBase::MakeActionWithButton() {
    ISkinReward* skin = Skin();
    // The waiting flag keeps a second tap from starting another advert before the first has
    // answered.
    if (!skin || _waitingForAdvert) return;
    switch (skin->CurrentSkinState()) {
    case SkinState::Used: OnPlayButtonClicked.Invoke(this); return;
    case SkinState::Unlocked: RaiseUnlock(); return;
    case SkinState::Locked: break;
    }
    const SkinProgressInfo need = skin->GetInfo();
    if (need.Type == SkinGetType::MainCurrency) {
        // The price and the skin are written in one save.
        if (SkinPurchase::BuyWithCoins(*skin, need.Value, true)) RaiseUnlock();
    } else if (need.Type == SkinGetType::Ads) {
        WatchAdvertForProgress();
    }
}

// The block on the UI and the waiting flag are both set here and both undone in the callback,
// whether or not the advert was watched.
void ShopButtonBase::WatchAdvertForProgress() {
    _waitingForAdvert = true;
    ScreensManager::Instance()->BlockUi();
    std::shared_ptr<bool> alive = _alive;
    std::shared_ptr<RewardSO> reward = _skin; // the skin asked for, even if the button is re-initialised meanwhile
    AdvertisementManager::Instance()->ShowVideo(
        [this, alive, reward](bool watched) {
            // Comes before the check on the button, so the UI is released even if the button was
            // destroyed meanwhile.
            if (ScreensManager::HasInstance()) ScreensManager::Instance()->UnBlockUi();
            auto* skin = dynamic_cast<ISkinReward*>(reward.get());
            // The view is credited before the check too: it belongs to the skin, which the
            // captured shared pointer keeps alive.
            if (watched && skin) skin->Collect(SkinValue(1, SkinGetType::Ads), true);
            if (!*alive) return;
            _waitingForAdvert = false;
            // If the button now shows another skin, the view still counts but this button has
            // nothing to redraw.
            if (!watched || !skin || reward != _skin) return;
            // When this view makes the skin Unlocked, it is offered for wearing at once; otherwise
            // the count is redrawn, for example from 1/3 to 2/3.
            if (skin->CurrentSkinState() == SkinState::Unlocked) RaiseUnlock();
            else UpdateButton();
        },
        AdsPlacement);
}

void ShopButtonBase::PlayFindAnimation() {
    // A search can hit the same button again during a flash; the old tween is stopped so that two
    // don't write the alpha together.
    _findTweener.Kill();
    if (!_findCanvasGroup) return;
    _findCanvasGroup->SetAlpha(0);
    // The lambdas hold the group and not the button; OnDestroy kills the tween.
    engine::CanvasGroup* group = _findCanvasGroup;
    _findTweener = engine::Tween::To([group] { return group->GetAlpha(); }, [group](float a) { group->SetAlpha(a); },
                                     _findAnimationInfo.Value, _findAnimationInfo.Duration)
                       .SetUpdate(true);
}

// A worn skin is excluded as well as a locked one, so tapping its picture neither selects it again
// nor repeats the feedback.
bool HorizontalShopButton::CanSelect() const {
    ISkinReward* skin = Skin();
    return skin && skin->CurrentSkinState() == SkinState::Unlocked;
}

void HorizontalShopButton::SelectButton(bool isManualSelect) {
    ShopButtonBase::SelectButton(isManualSelect);
    ISkinReward* skin = Skin();
    // Checked again because SelectButton can be called without CanSelect, and the listeners just
    // run may have changed the state.
    if (skin && skin->CurrentSkinState() == SkinState::Unlocked) skin->Use(true);
}
