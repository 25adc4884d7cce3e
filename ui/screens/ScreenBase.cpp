/*
 * Carries a screen through create, initialize, show and hide, passing each step on to the widgets
 * found below it. The canvas's enabled flag is the visible state and a set hideScreenCallback
 * marks a hide in progress; together they decide whether Show or Hide acts. An animated hide keeps
 * the canvas on until an animator behaviour reports a state exit, otherwise the callback runs
 * inside Hide. Create has to come first, because it finds the canvas and the widgets. Popups add
 * close-button listeners around the same steps.
 */
#include "ui/screens/ScreenBase.h"

#include "ui/screens/ScreensManager.h"

#include "core/animation/AnimatorConstants.h"
#include "core/animation/AnimatorHelper.h"
#include "core/animation/StateMachineCustomBehaviour.h"
#include "core/animation/parameters/Trigger.h"
#include "core/utils/StringUtils.h"

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"

ENGINE_REGISTER(ScreenBase)
ENGINE_REGISTER(PopupBase)
ENGINE_REGISTER(UiBlocker)

void ScreenBase::Reflect(engine::Reflector<ScreenBase>& r) {
    r.Field("screenCanvas", &ScreenBase::screenCanvas)
        .Field("raycaster", &ScreenBase::raycaster)
        .Field("animators", &ScreenBase::animators)
        .Field("showObjectsSwitcher", &ScreenBase::showObjectsSwitcher)
        .Field("_shouldAlwaysHideWithoutAnimation", &ScreenBase::_shouldAlwaysHideWithoutAnimation);
}

const std::string& ScreenBase::ScreenName() const { return GetTypeInfo()->name; }

const std::string& ScreenBase::SnakeCaseScreenName() const {
    if (snakeCaseScreenName.empty()) snakeCaseScreenName = StringUtils::ToSnakeCase(ScreenName());
    return snakeCaseScreenName;
}

bool ScreenBase::IsActive() const { return screenCanvas && screenCanvas->IsEnabled(); }

int ScreenBase::ActiveAnimatorsCount() const {
    int count = 0;
    for (engine::Animator* a : animators)
        if (engine::Object::IsAlive(a) && a->IsEnabled() && a->GetSceneObject()->IsActiveInHierarchy()) ++count;
    return count;
}

void ScreenBase::Create() {
    // A screen without a canvas of its own named gets the one on its object.
    if (!screenCanvas) screenCanvas = GetComponent<engine::Canvas>();
    if (!screenCanvas) screenCanvas = GetSceneObject()->AddComponent<engine::Canvas>();
    // Cleared so that a second Create does not list a widget twice. The list is filled only here,
    // so widgets added later do not follow the screen.
    screenComponents.clear();
    std::vector<engine::Component*> found = GetComponentsInChildren<engine::Component>(false);
    for (engine::Component* c : found)
        if (auto* w = dynamic_cast<IScreenComponent*>(c)) screenComponents.push_back(w);
    for (IScreenComponent* w : screenComponents) w->Create();
}

void ScreenBase::Initialize(std::shared_ptr<const ScreenBaseShowInfo> data) {
    showData = std::move(data);
    // Widgets get a borrowed pointer; the next Initialize replaces the info behind it.
    for (IScreenComponent* w : screenComponents) w->Initialize(showData.get());
}

void ScreenBase::SwitchVisibility(bool visible) {
    if (screenCanvas) screenCanvas->SetEnabled(visible);
    showObjectsSwitcher.SwitchActivity(visible);
}

bool ScreenBase::Show() {
    if (IsActive()) {
        // Shown again while its animated hide runs: stop the hide so it ends up visible and usable.
        if (!IsHiding()) return false;
        // A listener left behind would let an unrelated state exit end a later hide too early.
        StopWaitingForHide();
        hideScreenCallback = nullptr;
    }
    wasShowed = true;
    for (IScreenComponent* w : screenComponents) w->Show();
    // Hide listens to the behaviours gathered here, so a screen that has them only from a later
    // change of animators needs another Show first.
    screenAnimatorBehaviours.clear();
    for (engine::Animator* a : animators)
        if (engine::Object::IsAlive(a))
            for (StateMachineCustomBehaviour* b : a->GetBehaviours<StateMachineCustomBehaviour>()) screenAnimatorBehaviours.push_back(b);
    SwitchVisibility(true);
    // Comes after SwitchVisibility because ActiveAnimatorsCount counts only animators active in
    // the hierarchy, and the switcher may just have activated them.
    SwitchActivity(true, showData && showData->ShouldShowWithAnimation);
    OnShown.InvokeOnce();
    return true;
}

bool ScreenBase::Hide(const ScreenBaseHideInfo* data) {
    if (!IsActive() || IsHiding()) return false;
    // Set before SwitchActivity, which runs it at once when there is no animation. In that case
    // OnHide fires before the widgets' Hide and before OnStartHide.
    hideScreenCallback = [this] { SwitchVisibility(false); };
    // Null data means no animation.
    bool animated = data && data->ShouldHideWithAnimation && !_shouldAlwaysHideWithoutAnimation;
    SwitchActivity(false, animated);
    for (IScreenComponent* w : screenComponents) w->Hide();
    OnStartHide.InvokeOnce();
    return true;
}

void ScreenBase::SwitchActivity(bool on, bool animated) {
    if (raycaster) raycaster->SetEnabled(on);
    if (animated && ActiveAnimatorsCount() >= 1 && !screenAnimatorBehaviours.empty()) {
        if (on) {
            AnimatorUtills::AnimatorHelper::AnimatorsSet(animators, AnimatorUtills::Trigger(AnimatorUtills::AnimatorConstants::SHOW_KEY));
        } else {
            // Each behaviour gets the listener since any of them may exit first; OnEndOfHide then
            // removes them all, so one hide ends once.
            for (StateMachineCustomBehaviour* b : screenAnimatorBehaviours) b->OnStateExitEvent().Add(this, &ScreenBase::OnEndOfHide);
            AnimatorUtills::AnimatorHelper::AnimatorsSet(animators, AnimatorUtills::Trigger(AnimatorUtills::AnimatorConstants::HIDE_KEY));
        }
        return;
    }
    // Only a hide has a final step to run; an unanimated show is already complete.
    if (!on) InvokeHideCallback();
}

void ScreenBase::StopWaitingForHide() {
    for (StateMachineCustomBehaviour* b : screenAnimatorBehaviours)
        if (engine::Object::IsAlive(b)) b->OnStateExitEvent().Remove(this, &ScreenBase::OnEndOfHide);
}

void ScreenBase::OnEndOfHide() {
    StopWaitingForHide();
    InvokeHideCallback();
}

void ScreenBase::InvokeHideCallback() {
    if (!hideScreenCallback) return;
    auto step = std::move(hideScreenCallback);
    // Cleared before the step runs, so OnHide listeners see IsHiding() false and a disabled
    // canvas, and may call Show again.
    hideScreenCallback = nullptr;
    step();
    OnHide.InvokeOnce();
}

// ---------------------------------------------------------------- PopupBase

void PopupBase::Reflect(engine::Reflector<PopupBase>& r) { r.Field("closeButtons", &PopupBase::closeButtons); }

bool PopupBase::Show() {
    if (!ScreenBase::Show()) return false;
    // Old listeners go before new ones are added, so one click does not close the popup twice.
    for (size_t i = 0; i < _closeTokens.size() && i < closeButtons.size(); ++i)
        if (closeButtons[i]) closeButtons[i]->onClick.RemoveListener(_closeTokens[i]);
    _closeTokens.clear();
    // Tokens pair with closeButtons by index, so a null button still takes a slot: with {A, null,
    // B} the token of B is at index 2.
    for (engine::Button* b : closeButtons)
        _closeTokens.push_back(b ? b->onClick.AddListener([this] { CloseButtonClicked(); }) : 0);
    return true;
}

bool PopupBase::Hide(const ScreenBaseHideInfo* data) {
    if (!ScreenBase::Hide(data)) return false;
    // Listeners are removed when the hide starts, so clicks during its animation do nothing.
    for (size_t i = 0; i < _closeTokens.size() && i < closeButtons.size(); ++i)
        if (engine::Object::IsAlive(closeButtons[i])) closeButtons[i]->onClick.RemoveListener(_closeTokens[i]);
    _closeTokens.clear();
    return true;
}

void PopupBase::CloseButtonClicked() { ClosePopup(); }

void PopupBase::ClosePopup() { ScreensManager::Instance()->HidePopup(this, nullptr); }
