/*
 * Shows idle income to the player and passes taps on, without paying or levelling anything itself.
 * The popup turns its button clicks into events for its listener, while a card widget calls
 * TryBuyCard on the card it is bound to. The cards screen binds widgets to the controller's cards
 * once, then redraws them whenever the controller raises UpdateCardsEvent. Widgets hold plain
 * pointers to cards the controller owns, so those cards must outlive the binding.
 */
#include "meta/idle/IdleCardUi.h"
#include "meta/idle/IdleController.h"
#include "meta/idle/IdlePopUp.h"
#include "meta/idle/IdleUi.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

#include <algorithm>

ENGINE_REGISTER(IdlePopUp)
ENGINE_REGISTER(IdleCardUi)
ENGINE_REGISTER(IdleUi)

// ---------------------------------------------------------------- income popup

void IdlePopUp::Reflect(engine::Reflector<IdlePopUp>& r) {
    r.Field("collectButton", &IdlePopUp::collectButton)
        .Field("noThanksButtonCanvasGroup", &IdlePopUp::noThanksButtonCanvasGroup)
        .Field("collectIncreaseButton", &IdlePopUp::collectIncreaseButton)
        .Field("incomeText", &IdlePopUp::incomeText)
        .Field("beforeShowTime", &IdlePopUp::beforeShowTime)
        .Field("showTime", &IdlePopUp::showTime);
}

void IdlePopUp::SetUp(int32_t income) {
    if (incomeText) incomeText->SetText("+ " + std::to_string(income));
    // A reveal left from an earlier showing would enable the collect button too soon for this one.
    if (_reveal) StopRoutine(_reveal);
    if (noThanksButtonCanvasGroup) noThanksButtonCanvasGroup->SetAlpha(0);
    if (collectButton) collectButton->SetInteractable(false);
    _reveal = StartRoutine(Reveal());
}

// Runs on unscaled time, so a paused or slowed game does not hold the button back.
engine::Routine IdlePopUp::Reveal() {
    co_await engine::WaitForSecondsRealtime(beforeShowTime);
    // The button works from the start of the fade, not from its end.
    if (collectButton) collectButton->SetInteractable(true);
    float shown = 0;
    while (shown < showTime) {
        shown += engine::Time::UnscaledDeltaTime();
        // With showTime 1 and frames of 0.25 s the alpha goes 0.25, 0.5, 0.75, 1; min stops a long
        // last frame from passing 1.
        if (noThanksButtonCanvasGroup) noThanksButtonCanvasGroup->SetAlpha(std::min(1.0f, shown / std::max(showTime, 1e-6f)));
        co_await engine::NextFrame();
    }
    // With showTime 0 the loop never runs, and this line alone makes the button visible.
    if (noThanksButtonCanvasGroup) noThanksButtonCanvasGroup->SetAlpha(1);
}

bool IdlePopUp::Show() {
    if (!PopupBase::Show()) return false;
    // Clears listeners from a Show that had no Hide after it; otherwise one tap would raise its
    // event twice.
    RemoveListeners();
    if (collectButton) _collectToken = collectButton->onClick.AddListener([this] { CollectEvent.Invoke(); });
    if (collectIncreaseButton)
        _increaseToken = collectIncreaseButton->onClick.AddListener([this] { CollectIncreaseEvent.Invoke(); });
    return true;
}

bool IdlePopUp::Hide(const ScreenBaseHideInfo* data) {
    // When the base refuses to hide, the listeners stay, so the buttons of the popup still on
    // screen keep working.
    if (!PopupBase::Hide(data)) return false;
    RemoveListeners();
    return true;
}

void IdlePopUp::RemoveListeners() {
    if (collectButton && _collectToken) collectButton->onClick.RemoveListener(_collectToken);
    if (collectIncreaseButton && _increaseToken) collectIncreaseButton->onClick.RemoveListener(_increaseToken);
    // Zero means not subscribed, which lets Hide and OnDestroy both come here without removing a
    // listener twice.
    _collectToken = _increaseToken = 0;
}

void IdlePopUp::OnDestroy() { RemoveListeners(); }

// ---------------------------------------------------------------- a card

void IdleCardUi::Reflect(engine::Reflector<IdleCardUi>& r) {
    r.Field("button", &IdleCardUi::button)
        .Field("headerText", &IdleCardUi::headerText)
        .Field("levelInfoText", &IdleCardUi::levelInfoText)
        .Field("priceText", &IdleCardUi::priceText)
        .Field("effectText", &IdleCardUi::effectText)
        .Field("backgroundImage", &IdleCardUi::backgroundImage)
        .Field("iconImage", &IdleCardUi::iconImage)
        .Field("coinPriceSwitcher", &IdleCardUi::coinPriceSwitcher);
}

// May be called again with another card: the old listener goes first, so one tap never buys twice.
// A null card switches the widget's object off and leaves it without a listener.
void IdleCardUi::Initialize(IdleCard* card) {
    cardData = card;
    GetSceneObject()->SetActive(card != nullptr);
    if (button && _token) button->onClick.RemoveListener(_token);
    _token = 0;
    if (!card) return;
    if (backgroundImage) backgroundImage->SetSprite(card->staticData.background);
    if (iconImage) iconImage->SetSprite(card->staticData.icon);
    if (headerText) headerText->SetText(card->staticData.headerText);
    if (button) _token = button->onClick.AddListener([this] { OnClick(); });
}

void IdleCardUi::OnClick() {
    if (!cardData) return;
    // The state is read at the tap, not at the last redraw. Cards locked for lack of coins or at
    // the last level ignore it; the others, adverts included, go to TryBuyCard.
    const IdleCardStates s = cardData->dynamicData.state;
    if (s == IdleCardStates::Locked || s == IdleCardStates::LockedMax) return;
    cardData->TryBuyCard();
}

void IdleCardUi::UpdateCard(const std::string& levelFormat, const std::string& effect) {
    if (!cardData) return;
    const IdleCardUpdateData d = cardData->dynamicData.GetUpdateData(levelFormat);
    if (levelInfoText) levelInfoText->SetText(d.levelText);
    if (effectText) effectText->SetText(effect);
    if (priceText) priceText->SetText(d.priceText);
    switch (d.state) {
    case IdleCardStates::ADS: coinPriceSwitcher.SwitchActivity(false); break;
    case IdleCardStates::LockedMax: coinPriceSwitcher.SwitchFullActivity(false); break;
    default: coinPriceSwitcher.SwitchActivity(true, true); break;
    }
    const bool dim = d.state == IdleCardStates::Locked || d.state == IdleCardStates::LockedMax;
    const IdleCardStaticData& s = cardData->staticData;
    // A card without a disabled icon keeps its normal one when dimmed.
    if (iconImage) iconImage->SetSprite(dim && s.disabledIcon ? s.disabledIcon : s.icon);
    if (backgroundImage) backgroundImage->SetSprite(dim ? s.disabledBackground : s.background);
}

void IdleCardUi::OnDestroy() {
    // The listener captures this widget, so it must not outlive it.
    if (button && _token) button->onClick.RemoveListener(_token);
    _token = 0;
}

// ---------------------------------------------------------------- the cards screen

void IdleUi::Reflect(engine::Reflector<IdleUi>& r) { r.Field("idleCards", &IdleUi::idleCards); }

void IdleUi::Create() {
    if (isInited) return;
    isInited = true;
    const auto& cards = IdleController::Instance()->Cards();
    // Widgets and cards are paired by index. With four widgets and three cards the last widget
    // gets null and is switched off.
    for (size_t i = 0; i < idleCards.size(); ++i)
        if (idleCards[i]) idleCards[i]->Initialize(i < cards.size() ? cards[i].get() : nullptr);
}

void IdleUi::Show() {
    Create();
    auto* controller = IdleController::Instance();
    // Subscribed before the controller's update below, so that the event it raises draws the cards
    // for this showing. The token check keeps a repeated Show from subscribing twice.
    if (!_token) _token = controller->UpdateCardsEvent.Add([this](const IdleController::Cards_t&) { UpdateCards(); });
    controller->UpdateCards();
}

void IdleUi::Hide() {
    // Also runs from OnDestroy, possibly after the controller is gone; then the token is just
    // dropped.
    if (_token && IdleController::HasInstance()) IdleController::Instance()->UpdateCardsEvent.Remove(_token);
    _token = {};
}

void IdleUi::UpdateCards() {
    const std::string& format = IdleController::Instance()->Settings().LevelFormatText;
    const auto& cards = IdleController::Instance()->Cards();
    // Matched by type, so a widget shows its own card whatever order the event brings.
    for (IdleCardUi* w : idleCards) {
        // Skips empty slots and widgets that were bound to no card.
        if (!w || !w->CardData()) continue;
        for (const auto& c : cards)
            if (c->staticData.type == w->CardData()->staticData.type)
                w->UpdateCard(format, IdleController::Instance()->EffectText(c->staticData.type));
    }
}
