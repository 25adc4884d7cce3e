/*
 * Implements small UI behaviours: click sounds, haptics and events, image proportions, safe-area
 * anchors, conditional and delayed showing, and scaling on press. Listeners go on when a widget is
 * shown, enabled or awakened and come off in the matching Hide, OnDisable or OnDestroy, because
 * their callbacks capture a raw this. Where a subscription is kept as a token, 0 means there is
 * none. Tweens carry their component as target, so the component can kill them as a set without
 * holding every handle.
 */
#include "ui/widgets/ButtonBase.h"
#include "ui/widgets/ButtonListener.h"
#include "ui/widgets/ConditionUiElement.h"
#include "ui/widgets/DelayedShowUiElement.h"
#include "ui/widgets/DynamicScaleComponent.h"
#include "ui/widgets/ImageScaler.h"
#include "ui/widgets/SafeAreaController.h"

#include "core/save/StatisticsManager.h"
#include "core/utils/EventsManager.h"
#include "media/sound/SoundManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflect.h"
#include "engine/math/Random.h"
#include "engine/mobile/Haptics.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiImage.h"

#include <algorithm>

ENGINE_ENUM(ScaleType, Width, Height)
ENGINE_ENUM(SafeAreaType, Default, None, Horizontal, Vertical)

ENGINE_REGISTER(ButtonBase)
ENGINE_REGISTER(SoundButton)
ENGINE_REGISTER(HapticButton)
ENGINE_REGISTER(ButtonListener)
ENGINE_REGISTER(ButtonClickListener)
ENGINE_REGISTER(ImageScaler)
ENGINE_REGISTER(SafeAreaController)
ENGINE_REGISTER(ConditionUiElement)
ENGINE_REGISTER(DelayedShowUiElement)
ENGINE_REGISTER(VectorDynamicsSettings)
ENGINE_REGISTER(DynamicComponentBase)
ENGINE_REGISTER(DynamicScaleComponent)

// ---------------------------------------------------------------- buttons

void ButtonBase::Reflect(engine::Reflector<ButtonBase>& r) { r.Field("button", &ButtonBase::button); }

// An assigned button wins; the lookup on the same object only fills an empty field.
void ButtonBase::Create() {
    if (!button) button = GetSceneObject()->GetComponent<engine::Button>();
}

// Removes the earlier subscription before adding a new one, so two Show calls without a Hide
// between them still give one Click per press.
void ButtonBase::Show() {
    if (!engine::Object::IsAlive(button)) return;
    if (_clickToken) button->onClick.RemoveListener(_clickToken);
    _clickToken = button->onClick.AddListener([this] { Click(); });
}

// The token is cleared even if the button is already gone, so a later Show starts fresh and does
// not try to remove a stale subscription.
void ButtonBase::Hide() {
    if (_clickToken && engine::Object::IsAlive(button)) button->onClick.RemoveListener(_clickToken);
    _clickToken = 0;
}

void SoundButton::Reflect(engine::Reflector<SoundButton>& r) { r.Field("_clickSounds", &SoundButton::_clickSounds); }

// An empty list has no index to draw, so it plays nothing. Otherwise each click draws anew, and
// the same sound may come twice in a row.
void SoundButton::Click() {
    if (_clickSounds.empty()) return;
    const int i = engine::Random::Default().Range(0, static_cast<int>(_clickSounds.size()));
    SoundManager::Instance()->PlaySfx(_clickSounds[static_cast<size_t>(i)]);
}

void HapticButton::Reflect(engine::Reflector<HapticButton>& r) { r.Field("impactFeedbackType", &HapticButton::impactFeedbackType); }

void HapticButton::Click() { engine::Haptics::Play(impactFeedbackType); }

void ButtonClickListener::Reflect(engine::Reflector<ButtonClickListener>& r) {
    r.Field("_key", &ButtonClickListener::_key).Field("_button", &ButtonClickListener::_button);
}

// A non-zero token means the listener is already on, so a repeated call does not make one click
// send the event twice. The callback reads _key at click time, so a key changed later takes effect
// without subscribing again.
void ButtonClickListener::OnEnable() {
    if (!engine::Object::IsAlive(_button) || _token) return;
    _token = _button->onClick.AddListener([this] { EventsManager::Instance()->Send(_key); });
}

// Zeroing the token is what lets the next OnEnable subscribe again; left set, its guard would
// return early.
void ButtonClickListener::OnDisable() {
    if (_token && engine::Object::IsAlive(_button)) _button->onClick.RemoveListener(_token);
    _token = 0;
}

// ---------------------------------------------------------------- image scaler

void ImageScaler::Reflect(engine::Reflector<ImageScaler>& r) {
    r.Field("image", &ImageScaler::image).Field("scaleType", &ImageScaler::scaleType).Field("rectTransform", &ImageScaler::rectTransform);
}

// Fills only the references left empty, then subscribes. The direct refresh at the end is needed
// because the listener reacts only to later changes of the rect.
void ImageScaler::Awake() {
    if (!rectTransform) rectTransform = GetSceneObject()->GetComponent<engine::RectTransform>();
    if (!image) image = GetSceneObject()->GetComponent<engine::UiImage>();
    if (rectTransform) _rectToken = rectTransform->onRectChanged.AddListener([this] { RefreshImage(); });
    RefreshImage();
}

// The callback captures this, so it must come off a rect that outlives the component.
void ImageScaler::OnDestroy() {
    if (_rectToken && engine::Object::IsAlive(rectTransform)) rectTransform->onRectChanged.RemoveListener(_rectToken);
}

// Keeps the sprite's proportions by taking one side of the rect as given and deriving the other.
// The given side is never written, so a further call with the same sprite and given side computes
// the same result.
void ImageScaler::RefreshImage() {
    if (!engine::Object::IsAlive(image) || !engine::Object::IsAlive(rectTransform)) return;
    const std::shared_ptr<engine::Sprite> sprite = image->GetSprite();
    if (!sprite) return;
    const engine::Rect s = sprite->GetRect();
    const glm::vec2 size = rectTransform->GetSize();
    // A zero side would divide by zero and write infinities into the layout.
    if (s.width <= 0 || s.height <= 0) return;
    // Width is given and height follows: a 200 by 100 sprite in a rect 400 wide has the ratio 200
    // / 400 = 0.5, so the height becomes 100 / 0.5 = 200.
    if (scaleType == ScaleType::Width) {
        // A width of 0 would make the ratio infinite and the resulting height 0, flattening the
        // rect.
        if (size.x <= 0) return;
        rectTransform->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, s.height / (s.width / size.x));
    } else {
        // Height is given here: the same 200 by 100 sprite at height 50 has the ratio 2, so the
        // width becomes 200 / 2 = 100.
        if (size.y <= 0) return;
        rectTransform->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, s.width / (s.height / size.y));
    }
}

// ---------------------------------------------------------------- safe area

void SafeAreaController::Reflect(engine::Reflector<SafeAreaController>& r) {
    r.Field("safeAreaType", &SafeAreaController::safeAreaType);
}

// Turns the safe area from pixels into anchor fractions and pulls the rect's anchors inside them.
// It needs a rect and a screen with positive sides, since both sides are divisors.
void SafeAreaController::HandleArea() {
    auto* rect = GetSceneObject()->GetComponent<engine::RectTransform>();
    const glm::vec2 screen = engine::Screen::Size();
    if (!rect || screen.x <= 0 || screen.y <= 0) return;
    const engine::Rect area = engine::SafeArea::Get();
    // The larger of two opposite insets is used on both sides, which keeps the layout centred. On
    // a 1000 by 2000 screen with an area at y = 60 and height 1840, the insets are 60 and 100, so
    // both become 100 and the vertical anchors are limited to 0.05 to 0.95.
    float left = std::max(area.x, screen.x - (area.x + area.width));
    float bottom = std::max(area.y, screen.y - (area.y + area.height));
    // A zero inset opens that axis to the full 0 to 1 range, so only the other axis is restricted.
    if (safeAreaType == SafeAreaType::Horizontal) bottom = 0;
    if (safeAreaType == SafeAreaType::Vertical) left = 0;
    const glm::vec2 lo(left / screen.x, bottom / screen.y);
    const glm::vec2 hi((screen.x - left) / screen.x, (screen.y - bottom) / screen.y);
    // Clamping leaves anchors that already lie inside the range where they are.
    rect->SetAnchors(glm::clamp(rect->GetAnchorMin(), lo, hi), glm::clamp(rect->GetAnchorMax(), lo, hi));
}

// ---------------------------------------------------------------- condition

void ConditionUiElement::ConditionInfo::Reflect(engine::Reflector<ConditionInfo>& r) {
    r.Field("Type", &ConditionInfo::Type).Field("TargetValue", &ConditionInfo::TargetValue);
}

void ConditionUiElement::Reflect(engine::Reflector<ConditionUiElement>& r) {
    r.Field("currentConditions", &ConditionUiElement::currentConditions).Field("useOr", &ConditionUiElement::useOr);
}

// Combines the conditions with AND, or with OR if useOr is set. With 5 battles against a target of
// 3 and 1 win against a target of 2, OR is met and AND is not. Entries of type None are skipped;
// if nothing else is listed, AND gives true and OR gives false.
bool ConditionUiElement::IsConditionMet() const {
    StatisticsManager* stats = StatisticsManager::Instance();
    bool anyCounted = false, any = false, all = true;
    for (const ConditionInfo& c : currentConditions) {
        if (c.Type == ConditionUiTypes::None) continue;
        // A type other than these two counts as -1, so it fails any target of 0 or more.
        const int value = c.Type == ConditionUiTypes::BattlesCount ? stats->BattlesCount()
                          : c.Type == ConditionUiTypes::WinsCount  ? stats->FullCompletedLevelsCount()
                                                                   : -1;
        const bool holds = value >= c.TargetValue;
        anyCounted = true;
        any = any || holds;
        all = all && holds;
    }
    if (!useOr) return all;
    return anyCounted && any;
}

// Switches the whole scene object, not just this component, so its children go with it.
void ConditionUiElement::Show() { GetSceneObject()->SetActive(IsConditionMet()); }

// ---------------------------------------------------------------- delayed show

void DelayedShowUiElement::Reflect(engine::Reflector<DelayedShowUiElement>& r) {
    r.Field("_isAutomaticControl", &DelayedShowUiElement::_isAutomaticControl)
        .Field("_delayToShowButton", &DelayedShowUiElement::_delayToShowButton)
        .Field("_durationToShowButton", &DelayedShowUiElement::_durationToShowButton)
        .Field("_canvasGroup", &DelayedShowUiElement::_canvasGroup);
}

// Without automatic control, showing is left to whoever calls ChangeVisibility. Stopping here as
// well matters because ChangeVisibility can return before its own stop, and old tweens would then
// run on.
void DelayedShowUiElement::Show() {
    if (!_isAutomaticControl) return;
    StopTweeners();
    ChangeVisibility(true, _delayToShowButton, _durationToShowButton);
}

void DelayedShowUiElement::StopTweeners() {
    _showTweener.Kill();
    // The pending interactable switch too: hidden during its delay, the group
    // must not turn clickable while invisible.
    engine::Tween::Kill(this);
}

// Starts from the opposite state and fades to the wanted one. With visible true, delay 2 and
// duration 0.5, the group stays transparent and not interactable for 2 seconds, accepts input as
// the fade begins, and is opaque at 2.5.
void DelayedShowUiElement::ChangeVisibility(bool visible, float delay, float duration) {
    if (!IsActiveAndEnabled() || !engine::Object::IsAlive(_canvasGroup)) return;
    // Must precede the writes below: a running fade or pending switch from an earlier call would
    // overwrite them.
    StopTweeners();
    engine::CanvasGroup* group = _canvasGroup;
    group->SetInteractable(!visible);
    group->SetAlpha(visible ? 0.0f : 1.0f);
    _showTweener = engine::Tween::To([group] { return group->GetAlpha(); }, [group](float a) { group->SetAlpha(a); },
                                     visible ? 1.0f : 0.0f, duration)
                       .SetDelay(delay)
                       .SetUpdate(true)
                       .SetTarget(this);
    // Interactable once the delay is over.
    engine::Tween::DelayedCall(delay, [group, visible] { group->SetInteractable(visible); }, true).SetTarget(this);
}

// ---------------------------------------------------------------- press feedback

void DynamicVectorInfo::Reflect(engine::Reflector<DynamicVectorInfo>& r) {
    r.Field("Duration", &DynamicVectorInfo::Duration).Field("TargetVector", &DynamicVectorInfo::TargetVector).Field("Curve", &DynamicVectorInfo::Curve);
}

void VectorDynamicsSettings::Reflect(engine::Reflector<VectorDynamicsSettings>& r) {
    r.Field("DownDynamicVectorInfo", &VectorDynamicsSettings::DownDynamicVectorInfo)
        .Field("UpDynamicVectorInfo", &VectorDynamicsSettings::UpDynamicVectorInfo);
}

void DynamicComponentBase::Reflect(engine::Reflector<DynamicComponentBase>& r) {
    r.Field("_buttonListeners", &DynamicComponentBase::_buttonListeners);
}

// Each handler is registered with this as its owner, which is how OnDisable finds it again without
// storing tokens.
void DynamicComponentBase::OnEnable() {
    for (ButtonListener* l : _buttonListeners) {
        if (!engine::Object::IsAlive(l)) continue;
        l->EventPointerDown.Add(this, [this] { OnPointerDown(); });
        l->EventPointerUp.Add(this, [this] { OnPointerUp(); });
        l->EventPointerClick.Add(this, [this] { OnPointerClick(); });
    }
}

// Removes only this component's handlers; those of other owners on the same listener stay.
void DynamicComponentBase::OnDisable() {
    for (ButtonListener* l : _buttonListeners) {
        if (!engine::Object::IsAlive(l)) continue;
        l->EventPointerDown.RemoveAll(this);
        l->EventPointerUp.RemoveAll(this);
        l->EventPointerClick.RemoveAll(this);
    }
}

void DynamicScaleComponent::Reflect(engine::Reflector<DynamicScaleComponent>& r) {
    r.Field("_targetTransform", &DynamicScaleComponent::_targetTransform)
        .Field("_shouldUseScriptableSettings", &DynamicScaleComponent::_shouldUseScriptableSettings)
        .Field("_scaleScriptableSettings", &DynamicScaleComponent::_scaleScriptableSettings)
        .Field("_downScaleLocalSettings", &DynamicScaleComponent::_downScaleLocalSettings)
        .Field("_upScaleLocalSettings", &DynamicScaleComponent::_upScaleLocalSettings);
}

// Picks the down and up settings once, so ScaleTo's callers need not know their source. The shared
// settings are used only if the flag is set and the object is assigned; otherwise the local pair
// applies.
void DynamicScaleComponent::Awake() {
    const bool shared = _shouldUseScriptableSettings && _scaleScriptableSettings;
    _down = shared ? _scaleScriptableSettings->DownDynamicVectorInfo : _downScaleLocalSettings;
    _up = shared ? _scaleScriptableSettings->UpDynamicVectorInfo : _upScaleLocalSettings;
    if (!_targetTransform) _targetTransform = GetTransform();
}

// Animates from the current scale, so a release in the middle of a press continues from the size
// reached and does not jump.
void DynamicScaleComponent::ScaleTo(const DynamicVectorInfo& info) {
    // Two live tweens would both write the same scale, so the earlier one ends first.
    _tweener.Kill();
    engine::Transform* t = _targetTransform;
    if (!t) return;
    _tweener = engine::Tween::To([t] { return t->GetLocalScale(); }, [t](glm::vec3 s) { t->SetLocalScale(s); }, info.TargetVector,
                                 info.Duration)
                   .SetEase(info.Curve)
                   .SetUpdate(true)
                   .SetTarget(this);
}

// Ends a scale tween still running, so it does not go on changing the target after this component
// is gone.
void DynamicScaleComponent::OnDestroy() { engine::Tween::Kill(this); }
