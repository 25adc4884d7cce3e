/*
 * Runs the chest room on screen: the popup pays for a visit, routes taps on its chests to the
 * manager and shows what the manager reports back. A tap goes from the chest's button to the
 * screen, on to ChestRoomManager::TryOpenSlot, and the prize returns through OnOpenSlotEvent to
 * the chest remembered as tapped. Prizes are granted in the manager, so the code here deals with
 * looks and may delay or drop them. The 3D chest waits on one delayed call at a time, cancelled on
 * hiding, closing or destruction. The entry button shows whether a room can be opened and follows
 * the key balance.
 */
#include "meta/chests/ChestRoomBackdrop.h"
#include "meta/chests/ChestRoomElement3d.h"
#include "meta/chests/ChestRoomElementBase.h"
#include "meta/chests/ChestRoomElementImplementationBase.h"
#include "meta/chests/ChestRoomManager.h"
#include "meta/chests/ChestRoomScreenBase.h"
#include "meta/chests/ExampleChestRoomScreen.h"
#include "meta/chests/OpenChestRoomButton.h"

#include "core/pools/EffectsManager.h"
#include "core/time/DelayManager.h"
#include "economy/popups/RewardTextForm.h"
#include "economy/resources/KeysCurrencyHandler.h"
#include "economy/resources/RewardSO.h"
#include "economy/resources/RewardTypes.h"
#include "media/sound/SoundManager.h"
#include "ui/screens/ScreensManager.h"
#include "ui/universal/KeysRow.h"
#include "ui/widgets/DelayedShowUiElement.h"
#include "ui/widgets/SwitchableUiElementBase.h"

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Template.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

ENGINE_REGISTER(ChestRoomElementImplementationBase)
ENGINE_REGISTER(ChestRoomElementBase)
ENGINE_REGISTER(ChestRoomElement3d)
ENGINE_REGISTER(ChestRoomScreenBase)
ENGINE_REGISTER(ExampleChestRoomScreen)
ENGINE_REGISTER(ChestRoomBackdrop)
ENGINE_REGISTER(OpenChestRoomButton)

namespace {
/// Where `world` seen by `camera` sits `distance` metres in front of it under the screen point of `rect`.
bool BehindRect(const engine::RectTransform* rect, float distance, glm::vec3& world) {
    // The rect's corners are used directly as screen points, so this relies on a canvas whose
    // world units are screen pixels. Averaging two corners gives the middle: (100, 200) and (300,
    // 400) give (200, 300), and `distance` becomes the depth. On false, `world` is left unwritten
    // and must not be read.
    engine::Camera* camera = engine::Camera::Main();
    if (!camera || !rect) return false;
    const auto corners = rect->GetWorldCorners();
    const glm::vec2 middle = (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
    world = camera->ScreenToWorldPoint(glm::vec3(middle, distance));
    return true;
}
} // namespace

// ---------------------------------------------------------------- ChestRoomElementBase

void ChestRoomElementBase::RewardTypeInfo::Reflect(engine::Reflector<RewardTypeInfo>& r) {
    r.Field("RewardType", &RewardTypeInfo::RewardType).Field("OpenSound", &RewardTypeInfo::OpenSound);
}

void ChestRoomElementBase::Reflect(engine::Reflector<ChestRoomElementBase>& r) {
    // Index is not listed because the room sets it from the chest's place in its own list.
    r.Field("_button", &ChestRoomElementBase::_button)
        .Field("_text", &ChestRoomElementBase::_text)
        .Field("_images", &ChestRoomElementBase::_images)
        .Field("_openedElementsSwitcher", &ChestRoomElementBase::_openedElementsSwitcher)
        .Field("_currencyRewardSwitcher", &ChestRoomElementBase::_currencyRewardSwitcher)
        .Field("_implementation", &ChestRoomElementBase::_implementation)
        .Field("_openedSwitcherElement", &ChestRoomElementBase::_openedSwitcherElement)
        .Field("_currencySwitcherElement", &ChestRoomElementBase::_currencySwitcherElement)
        .Field("_rewardTypeInfos", &ChestRoomElementBase::_rewardTypeInfos)
        .Field("_openSound", &ChestRoomElementBase::_openSound);
}

// Hooks the button up so that a tap raises OnButtonDownEvent with this chest. Without a button the
// chest gets no taps, but it can still be closed and shown with a prize.
void ChestRoomElementBase::Create() {
    if (!engine::Object::IsAlive(_button)) {
        engine::Log::Error(GetSceneObject()->GetName() + ": ChestRoomElementBase._button is not set; the chest can't be tapped");
        return;
    }
    // A token of 0 means no listener. Dropping the earlier one lets Create run again without a tap
    // being reported twice.
    if (_token) _button->onClick.RemoveListener(_token);
    _token = _button->onClick.AddListener([this] { OnButtonDownEvent.Invoke(this); });
}

void ChestRoomElementBase::OnDestroy() {
    // The button may be destroyed before the chest, so it is touched only while alive; the token
    // is cleared either way.
    if (_token && engine::Object::IsAlive(_button)) _button->onClick.RemoveListener(_token);
    _token = 0;
}

// Puts the chest back to its untouched state, whatever it showed before. The base Show calls it,
// so showing a chest wipes an earlier prize, and a prize that should be visible has to be set
// after Show.
void ChestRoomElementBase::SetClosed() {
    _opened = false;
    _shownReward = nullptr;
    if (engine::Object::IsAlive(_button)) _button->SetInteractable(true);
    _openedElementsSwitcher.SwitchActivity(false, true);
    if (engine::Object::IsAlive(_openedSwitcherElement)) _openedSwitcherElement->SwitchActivity(false);
    _currencyRewardSwitcher.SwitchActivity(false, true);
    if (engine::Object::IsAlive(_currencySwitcherElement)) _currencySwitcherElement->SwitchActivity(true);
    // Without a manager there are no settings to read, and the pictures are given no sprite.
    std::shared_ptr<engine::Sprite> closed =
        ChestRoomManager::HasInstance() ? ChestRoomManager::Instance()->ChestRoomSettings().ClosedElementSprite : nullptr;
    for (engine::UiImage* image : _images)
        if (engine::Object::IsAlive(image)) image->SetSprite(closed);
}

// Marks the chest opened at once and leaves the look to ApplyRewarded, which a subclass may delay.
// Since _opened is set before that call, IsOpened already turns away a second tap while a 3D lid
// is still swinging.
void ChestRoomElementBase::SetRewarded(RewardSO* reward) {
    if (engine::Object::IsAlive(_button)) _button->SetInteractable(false);
    _opened = true;
    const RewardTypeInfo* info = nullptr;
    if (reward)
        for (const RewardTypeInfo& i : _rewardTypeInfos)
            if (i.RewardType == reward->RewardType()) {
                // The first entry of the prize's type wins, so a later duplicate is never used.
                // With no match, or no prize, `info` stays null and no type sound is played.
                info = &i;
                break;
            }
    ApplyRewarded(reward, info);
    // This sound plays at the opening itself, while the prize type's own sound waits for
    // ShowReward. On a 3D chest the two are therefore apart by the lid's delay.
    if (!_openSound.empty() && SoundManager::HasInstance()) SoundManager::Instance()->PlaySfx(_openSound);
}

void ChestRoomElementBase::ApplyRewarded(RewardSO* reward, const RewardTypeInfo* info) { ShowReward(reward, info); }

void ChestRoomElementBase::ShowReward(RewardSO* reward, const RewardTypeInfo* info) {
    // Set here and not in SetRewarded, so on a 3D chest ShownReward stays null until the lid's
    // delay has passed, although IsOpened is already true.
    _shownReward = reward;
    if (engine::Object::IsAlive(_button)) _button->SetInteractable(false);
    _openedElementsSwitcher.SwitchActivity(true, true);
    if (engine::Object::IsAlive(_openedSwitcherElement)) _openedSwitcherElement->SwitchActivity(true);
    const bool isCurrency = reward && reward->RewardType() == RewardTypes::CurrencyMain;
    // The amount is written for a main currency prize alone; for other prizes the text keeps its
    // old content and the currency switcher is turned off.
    if (isCurrency && engine::Object::IsAlive(_text)) _text->SetText(RewardTextForm::Of(reward));
    _currencyRewardSwitcher.SwitchActivity(isCurrency, true);
    if (engine::Object::IsAlive(_currencySwitcherElement)) _currencySwitcherElement->SwitchActivity(isCurrency);
    // Takes the place of the closed picture set by SetClosed; a null prize clears the images.
    for (engine::UiImage* image : _images)
        if (engine::Object::IsAlive(image)) image->SetSprite(reward ? reward->Sprite() : nullptr);
    if (info && !info->OpenSound.empty() && SoundManager::HasInstance()) SoundManager::Instance()->PlaySfx(info->OpenSound);
    // The prize was granted at the draw; an implementation only shows it arrive.
    if (engine::Object::IsAlive(_implementation)) _implementation->CollectReward(isCurrency, reward, nullptr);
}

// ---------------------------------------------------------------- ChestRoomElement3d

void ChestRoomElement3d::Reflect(engine::Reflector<ChestRoomElement3d>& r) {
    r.Field("_chestTemplate", &ChestRoomElement3d::_chestTemplate)
        .Field("_distance", &ChestRoomElement3d::_distance)
        .Field("_animator", &ChestRoomElement3d::_animator)
        .Field("_delayToHideAnimator", &ChestRoomElement3d::_delayToHideAnimator)
        .Field("_openEffect", &ChestRoomElement3d::_openEffect)
        .Field("_showDelay", &ChestRoomElement3d::_showDelay);
}

void ChestRoomElement3d::Create() {
    ChestRoomElementBase::Create();
    // A chest that exists already is kept, so a second Create makes no duplicate. Without a
    // template there is no 3D chest, and the methods below skip the steps that need one.
    if (_chest || !_chestTemplate) return;
    _chest = engine::Instantiate(*_chestTemplate);
    _chest->SetName(GetSceneObject()->GetName() + "Chest3d");
    _chest->SetActive(false);
    if (!_animator) _animator = _chest->GetComponentInChildren<engine::Animator>(true);
}

// Moves the chest under its button and turns it to the camera. It keeps no state between calls, so
// it can run again whenever the button or camera has moved.
void ChestRoomElement3d::Place() {
    if (!_chest) return;
    glm::vec3 at;
    if (!BehindRect(GetSceneObject()->GetComponent<engine::RectTransform>(), _distance, at)) return;
    _chest->GetTransform()->SetPosition(at);
    if (engine::Camera* camera = engine::Camera::Main()) {
        // Facing the camera, upright.
        glm::vec3 back = camera->GetTransform()->GetPosition() - at;
        // Dropping the height keeps the chest upright: with the camera at (0, 2, 0) and the chest
        // at (1, 0, 4), `back` goes from (-1, 2, -4) to (-1, 0, -4).
        back.y = 0;
        // With the camera straight above or below the chest nothing is left to normalize, and
        // dividing by a zero length would give an invalid direction; the old facing is kept then.
        if (glm::length(back) > 1e-4f) _chest->GetTransform()->SetForward(glm::normalize(back));
    }
}

// Cancels the waiting "Show" or prize look. Both share _pending, so this must run before a new
// delay is stored there, or the old one could no longer be stopped.
void ChestRoomElement3d::StopPending() {
    if (DelayManager::HasInstance()) DelayManager::Instance()->StopExecuter(_pending);
    _pending = {};
}

void ChestRoomElement3d::Show() {
    if (_chest) {
        // The chest is switched on and placed before the base Show, because that calls SetClosed,
        // which rebinds the animator and schedules "Show" on it.
        _chest->SetActive(true);
        Place();
    }
    ChestRoomElementBase::Show();
}

void ChestRoomElement3d::Hide() {
    // A prize look still waiting for the lid is dropped here, which costs the player nothing as
    // the prize was granted at the draw.
    StopPending();
    if (_spawnedEffect && EffectsManager::HasInstance()) EffectsManager::Instance()->DestroyEffect(_spawnedEffect);
    _spawnedEffect.reset();
    if (_chest) _chest->SetActive(false);
}

void ChestRoomElement3d::LateUpdate() {
    // Repeated each frame while the chest is on, so it stays under its button when the layout or
    // the camera moves.
    if (_chest && _chest->IsActiveSelf()) Place();
}

// The flag is cleared first. Delayed calls hold their own shared copy of it, so one that still
// runs after this can read it and return without touching the destroyed element. The 3D chest is a
// separate object and has to be destroyed explicitly.
void ChestRoomElement3d::OnDestroy() {
    *_alive = false;
    StopPending();
    ChestRoomElementBase::OnDestroy();
    if (engine::Object::IsAlive(_chest)) engine::Destroy(_chest);
    _chest = nullptr;
}

void ChestRoomElement3d::SetClosed() {
    ChestRoomElementBase::SetClosed();
    // A prize look left waiting from an earlier opening would otherwise appear on the chest that
    // has just been closed.
    StopPending();
    if (_spawnedEffect && EffectsManager::HasInstance()) EffectsManager::Instance()->DestroyEffect(_spawnedEffect);
    _spawnedEffect.reset();
    if (!engine::Object::IsAlive(_animator)) return;
    _animator->Rebind(); // lid shut
    std::shared_ptr<bool> alive = _alive;
    // Index staggers the chests: with _showDelay at 0.05, chest 0 waits 0 s and chest 8 waits 0.4
    // s. Index must therefore be set before the chest is shown. Unscaled time keeps the row
    // appearing when the game's time is slowed or stopped.
    _pending = DelayManager::Instance()->ExecuteInTimeUnscaled(_showDelay * static_cast<float>(Index), [this, alive] {
        if (!*alive) return;
        // The delay has run, so the handle is emptied and a later StopPending has nothing old to
        // stop.
        _pending = {};
        if (engine::Object::IsAlive(_animator)) _animator->SetTrigger(ShowTrigger);
    });
}

void ChestRoomElement3d::ApplyRewarded(RewardSO* reward, const RewardTypeInfo* info) {
    // With no animator there is no lid to wait for, and the prize is shown at once.
    if (!engine::Object::IsAlive(_animator)) {
        ChestRoomElementBase::ApplyRewarded(reward, info);
        return;
    }
    // "Show" may still be waiting, for example when chest 8 is opened 0.2 s into its 0.4 s delay,
    // or when a resumed visit restores prizes right after showing the room. Left alone, it would
    // fire after "Open".
    StopPending();
    _animator->SetTrigger(OpenTrigger);
    // The prize is already the player's; the lid only delays its look.
    std::shared_ptr<bool> alive = _alive;
    // Points into _rewardTypeInfos, so that list must not be changed while the delay runs.
    const RewardTypeInfo* kept = info;
    _pending = DelayManager::Instance()->ExecuteInTimeUnscaled(_delayToHideAnimator, [this, alive, reward, kept] {
        if (!*alive) return;
        _pending = {};
        if (_openEffect.HasSource() && EffectsManager::HasInstance() && _chest)
            _spawnedEffect = EffectsManager::Instance()->PlayEffect(_openEffect, _chest->GetTransform());
        // The qualified call goes straight to the base look; a virtual call would come back to
        // this override and start the delay again.
        ChestRoomElementBase::ApplyRewarded(reward, kept);
    });
}

// ---------------------------------------------------------------- ChestRoomBackdrop

void ChestRoomBackdrop::Reflect(engine::Reflector<ChestRoomBackdrop>& r) {
    r.Field("_template", &ChestRoomBackdrop::_template)
        .Field("_distance", &ChestRoomBackdrop::_distance)
        .Field("_hideScreenBelow", &ChestRoomBackdrop::_hideScreenBelow);
}

void ChestRoomBackdrop::Create() {
    // One backdrop is made and then reused by later shows; it stays off until Show.
    if (_backdrop || !_template) return;
    _backdrop = engine::Instantiate(*_template);
    _backdrop->SetActive(false);
}

void ChestRoomBackdrop::Place() {
    engine::Camera* camera = engine::Camera::Main();
    if (!_backdrop || !camera) return;
    engine::Transform* eye = camera->GetTransform();
    // Puts the backdrop on the camera's line of sight with the camera's own rotation, so it keeps
    // filling the same part of the view however the camera turns.
    _backdrop->GetTransform()->SetPosition(eye->GetPosition() + eye->Forward() * _distance);
    _backdrop->GetTransform()->SetRotation(eye->GetRotation());
}

void ChestRoomBackdrop::Show() {
    _shown = true;
    if (_hideScreenBelow && ScreensManager::HasInstance()) {
        ScreenBase* below = ScreensManager::Instance()->CurrentScreen();
        // Only a canvas that is enabled now is hidden and remembered. One that was already off
        // stays off after Hide, and a repeated Show keeps the screen remembered the first time.
        if (below && below->screenCanvas && below->screenCanvas->IsEnabled()) {
            below->screenCanvas->SetEnabled(false);
            _hiddenScreen = below;
        }
    }
    if (!_backdrop) return;
    _backdrop->SetActive(true);
    Place();
}

void ChestRoomBackdrop::Hide() {
    _shown = false;
    // The canvas is turned back on only if its screen is still the current one; a screen replaced
    // in the meantime would otherwise reappear over its successor.
    if (_hiddenScreen && engine::Object::IsAlive(_hiddenScreen) && _hiddenScreen->screenCanvas && ScreensManager::HasInstance() &&
        ScreensManager::Instance()->CurrentScreen() == _hiddenScreen)
        _hiddenScreen->screenCanvas->SetEnabled(true);
    _hiddenScreen = nullptr;
    if (_backdrop) _backdrop->SetActive(false);
}

void ChestRoomBackdrop::LateUpdate() {
    // Follows the camera for as long as the room is shown; Place itself copes with a missing
    // backdrop or camera.
    if (_shown) Place();
}

void ChestRoomBackdrop::OnDestroy() {
    if (engine::Object::IsAlive(_backdrop)) engine::Destroy(_backdrop);
    _backdrop = nullptr;
}

// ---------------------------------------------------------------- ChestRoomScreenBase

void ChestRoomScreenBase::Reflect(engine::Reflector<ChestRoomScreenBase>& r) {
    r.Field("_bestRewardImage", &ChestRoomScreenBase::_bestRewardImage)
        .Field("_rewardedKeysButton", &ChestRoomScreenBase::_rewardedKeysButton)
        .Field("_noThanksButton", &ChestRoomScreenBase::_noThanksButton)
        .Field("_continueButton", &ChestRoomScreenBase::_continueButton)
        .Field("_noThanksShowUiElement", &ChestRoomScreenBase::_noThanksShowUiElement)
        .Field("_chestRoomElements", &ChestRoomScreenBase::_chestRoomElements)
        .Field("_hasRewardContinueElementsSwitcher", &ChestRoomScreenBase::_hasRewardContinueElementsSwitcher)
        .Field("_noRewardContinueElementsSwitcher", &ChestRoomScreenBase::_noRewardContinueElementsSwitcher)
        .Field("_canSpendKeysSwitcher", &ChestRoomScreenBase::_canSpendKeysSwitcher)
        .Field("_addKeysText", &ChestRoomScreenBase::_addKeysText)
        .Field("_addKeysTextFormat", &ChestRoomScreenBase::_addKeysTextFormat)
        .Field("_keys", &ChestRoomScreenBase::_keys);
}

void ChestRoomScreenBase::Create() {
    PopupBase::Create();
    for (size_t i = 0; i < _chestRoomElements.size(); ++i)
        if (ChestRoomElementBase* e = _chestRoomElements[i]; engine::Object::IsAlive(e)) {
            // Index is the chest's place in the list. It goes to the manager as the slot number,
            // and a resumed visit uses it to find the chest again.
            e->Index = static_cast<int>(i);
            e->OnButtonDownEvent.Add(this, &ChestRoomScreenBase::ElementOnButtonDown);
        }
    if (engine::Object::IsAlive(_continueButton)) _continueButton->onClick.AddListener([this] { ClosePopup(); });
    // The button only asks for the advert. The new openings arrive later through OnAddSlotsEvent,
    // handled in ManagerOnAddSlots.
    if (engine::Object::IsAlive(_rewardedKeysButton))
        _rewardedKeysButton->onClick.AddListener([] { ChestRoomManager::Instance()->TryAddSlots(); });
    if (engine::Object::IsAlive(_noThanksButton)) _noThanksButton->onClick.AddListener([this] { ClosePopup(); });
    if (engine::Object::IsAlive(_addKeysText))
        _addKeysText->SetText(RewardTextForm::Format(_addKeysTextFormat,
                                                     std::to_string(ChestRoomManager::Instance()->ChestRoomSettings().OpenSlotsCountPerAttempt)));
}

// Pays for or resumes the visit, shows the popup, then rebuilds what the visit had reached. The
// order matters: the best prize and opened slots read below belong to the visit that OpenChestRoom
// starts.
bool ChestRoomScreenBase::Show() {
    ChestRoomManager* manager = ChestRoomManager::Instance();
    // Only a paid visit opens: too few keys (or no prizes) and the room stays shut.
    if (!IsActive() && !manager->OpenChestRoom()) {
        engine::Log::Warning(ScreenName() + ": the room needs " + std::to_string(manager->ChestRoomSettings().CurrencyForOpenRoom) +
                             " keys and prizes to draw; it does not open");
        // Withdraws the popup that was asked for. _visitOpen is set further down, so hiding a
        // refused room does not finish a visit.
        if (ScreensManager::HasInstance()) ScreensManager::Instance()->HidePopup(this);
        return false;
    }
    for (size_t i = 0; i < _chestRoomElements.size(); ++i)
        if (engine::Object::IsAlive(_chestRoomElements[i])) _chestRoomElements[i]->Index = static_cast<int>(i);
    // Showing a chest closes it, so prizes of a resumed visit are put on the chests after this
    // call and not before.
    if (!PopupBase::Show()) return false;
    _visitOpen = true;
    // Show can run again while the room is active; without the flag each handler would be added
    // twice and answer one event two times.
    if (!_subscribed) {
        manager->OnOpenSlotEvent.Add(this, &ChestRoomScreenBase::ManagerOnOpenSlot);
        manager->OnBaseSlotsIsOver.Add(this, &ChestRoomScreenBase::ManagerOnBaseSlotsIsOver);
        manager->OnAdditionalSlotsIsOver.Add(this, &ChestRoomScreenBase::ManagerOnAdditionalSlotsIsOver);
        manager->OnAddSlotsEvent.Add(this, &ChestRoomScreenBase::ManagerOnAddSlots);
        _subscribed = true;
    }
    _lastPushedElement = nullptr;
    _hasRewardContinueElementsSwitcher.SwitchActivity(false, true);
    _noRewardContinueElementsSwitcher.SwitchActivity(false, true);
    if (engine::Object::IsAlive(_bestRewardImage)) _bestRewardImage->SetSprite(manager->BestReward() ? manager->BestReward()->Sprite() : nullptr);
    // A visit resumed after a restart shows the chests it had opened.
    for (const ChestRoomManager::OpenedSlot& o : manager->OpenedSlots())
        if (o.slot >= 0 && o.slot < static_cast<int>(_chestRoomElements.size()))
            if (ChestRoomElementBase* e = _chestRoomElements[static_cast<size_t>(o.slot)]; engine::Object::IsAlive(e)) e->SetRewarded(o.reward.get());
    // The events that announce the end of the openings belong to the earlier run, so their
    // handlers are called directly. With 0 openings and 1 attempt left the advert offer appears;
    // with 0 and 0 the closing choice does.
    if (!manager->OpenedSlots().empty() && manager->CurrentChestData().CanOpenSlotsCount <= 0) {
        if (manager->CurrentChestData().AttemptsLeft > 0) ManagerOnBaseSlotsIsOver();
        else ManagerOnAdditionalSlotsIsOver();
    }
    RefreshKeys();
    return true;
}

// If the base refuses to hide, the subscriptions and the visit stay as they were. Unsubscribing
// comes before FinishChestRoom, so nothing the manager raises while finishing reaches a closed
// room.
bool ChestRoomScreenBase::Hide(const ScreenBaseHideInfo* data) {
    if (!PopupBase::Hide(data)) return false;
    Unsubscribe();
    // _visitOpen makes sure one visit is finished once, even if Hide runs again.
    if (_visitOpen && ChestRoomManager::HasInstance()) ChestRoomManager::Instance()->FinishChestRoom();
    _visitOpen = false;
    return true;
}

void ChestRoomScreenBase::Unsubscribe() {
    if (!_subscribed || !ChestRoomManager::HasInstance()) return;
    ChestRoomManager* manager = ChestRoomManager::Instance();
    manager->OnOpenSlotEvent.Remove(this, &ChestRoomScreenBase::ManagerOnOpenSlot);
    manager->OnBaseSlotsIsOver.Remove(this, &ChestRoomScreenBase::ManagerOnBaseSlotsIsOver);
    manager->OnAdditionalSlotsIsOver.Remove(this, &ChestRoomScreenBase::ManagerOnAdditionalSlotsIsOver);
    manager->OnAddSlotsEvent.Remove(this, &ChestRoomScreenBase::ManagerOnAddSlots);
    _subscribed = false;
}

// The visit is not finished here. A room destroyed without Hide leaves the stored visit in place,
// to be resumed on a later opening.
void ChestRoomScreenBase::OnDestroy() { Unsubscribe(); }

// The key row shows the openings left in the visit, not the player's key balance: with 3 openings
// and 2 used it shows 1.
void ChestRoomScreenBase::RefreshKeys() {
    const int left = ChestRoomManager::Instance()->CurrentChestData().CanOpenSlotsCount;
    _canSpendKeysSwitcher.SwitchActivity(left > 0);
    if (engine::Object::IsAlive(_keys)) _keys->SetKeysCount(left, false);
}

void ChestRoomScreenBase::ElementOnButtonDown(ChestRoomElementBase* element) {
    if (!_visitOpen || !element || element->IsOpened()) return;
    // Must be set before TryOpenSlot, because OnOpenSlotEvent carries the prize but not the chest,
    // and its handler finds the chest here.
    _lastPushedElement = element;
    ChestRoomManager::Instance()->TryOpenSlot(element->Index);
}

void ChestRoomScreenBase::ManagerOnOpenSlot(RewardSO* reward) {
    RefreshKeys();
    // An opening that did not start from a tap finds no chest here and just refreshes the keys.
    // Clearing the pointer afterwards keeps a later event from putting its prize on the same
    // chest.
    if (_lastPushedElement) _lastPushedElement->SetRewarded(reward);
    _lastPushedElement = nullptr;
}

// Offers the advert for more openings, with the refusal as a separate element that has its own
// timing.
void ChestRoomScreenBase::ManagerOnBaseSlotsIsOver() {
    _hasRewardContinueElementsSwitcher.SwitchActivity(true);
    if (engine::Object::IsAlive(_noThanksShowUiElement)) _noThanksShowUiElement->ShowElement();
}

void ChestRoomScreenBase::ManagerOnAdditionalSlotsIsOver() { _noRewardContinueElementsSwitcher.SwitchActivity(true); }

// Undoes ManagerOnBaseSlotsIsOver and shows the new openings; chests opened earlier keep their
// prizes.
void ChestRoomScreenBase::ManagerOnAddSlots() {
    if (engine::Object::IsAlive(_noThanksShowUiElement)) _noThanksShowUiElement->HideElement(0, 0);
    _hasRewardContinueElementsSwitcher.SwitchActivity(false);
    RefreshKeys();
}

// ---------------------------------------------------------------- OpenChestRoomButton

void OpenChestRoomButton::Reflect(engine::Reflector<OpenChestRoomButton>& r) {
    r.Field("_button", &OpenChestRoomButton::_button)
        .Field("_root", &OpenChestRoomButton::_root)
        .Field("_keysText", &OpenChestRoomButton::_keysText);
}

// Returns the room only when a visit really started. CanShowScreen looks at keys or an open visit,
// so the popup may still refuse when the prize lists leave nothing to draw; hence the second
// check.
ChestRoomScreenBase* OpenChestRoomButton::OpenChestRoom() {
    if (!ChestRoomManager::Instance()->CanShowScreen()) return nullptr;
    auto* room = ScreensManager::Instance()->ShowPopup<ExampleChestRoomScreen>();
    return room && room->IsVisitOpen() ? room : nullptr;
}

void OpenChestRoomButton::Show() {
    // A repeated Show first drops the old listeners, or a click would open the room twice and the
    // old balance token would be lost.
    if (_shown) Hide();
    _shown = true;
    if (engine::Object::IsAlive(_button)) _token = _button->onClick.AddListener([] { OpenChestRoom(); });
    _balanceToken = KeysCurrencyHandler::Instance()->UpdateBalance.Add([this](const CurrencyUpdateData&) { Refresh(); });
    // The balance event reports changes only, so the starting state has to be read once here.
    Refresh();
}

void OpenChestRoomButton::Hide() {
    // Show calls this as well, and the flag makes a Hide without a Show do nothing.
    if (!_shown) return;
    _shown = false;
    if (_token && engine::Object::IsAlive(_button)) _button->onClick.RemoveListener(_token);
    _token = 0;
    if (KeysCurrencyHandler::HasInstance()) KeysCurrencyHandler::Instance()->UpdateBalance.Remove(_balanceToken);
    _balanceToken = {};
}

void OpenChestRoomButton::Refresh() {
    const bool can = ChestRoomManager::Instance()->CanShowScreen();
    // With a root the whole entry disappears when the room can't open; without one the button
    // stays visible but can't be pressed. An open paid visit keeps the entry available even at a
    // balance of 0.
    if (engine::Object::IsAlive(_root)) _root->SetActive(can);
    else if (engine::Object::IsAlive(_button)) _button->SetInteractable(can);
    if (engine::Object::IsAlive(_keysText)) _keysText->SetText(std::to_string(KeysCurrencyHandler::Instance()->Balance()));
}
