/*
 * Folds and unfolds a panel of setting switches and ties its buttons to the services behind them.
 * A tap on a settings button flips _isOpen through SetIsOpen, which refreshes those buttons and,
 * on an active component, calls StartOpening. That stops whatever still runs, then either jumps to
 * the end state through Apply or starts the tweens, with a delayed hide of the root on closing.
 * Until Create has run, changes take effect at once.
 */
#include "ui/widgets/AnimatedSettingsComponent.h"

#include "ui/widgets/HapticsSetting.h"
#include "ui/widgets/SwitchableUiImage.h"

#include "media/sound/SoundManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflect.h"
#include "engine/render/FieldCodecs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiImage.h"

#include <cmath>

ENGINE_REGISTER(AnimatedSettingsComponent)

void AnimatedSettingsComponent::Reflect(engine::Reflector<AnimatedSettingsComponent>& r) {
    using A = AnimatedSettingsComponent;
    r.Field("_buttonsRoot", &A::_buttonsRoot)
        .Field("_settingsButtons", &A::_settingsButtons)
        .Field("_trackButton", &A::_trackButton)
        .Field("_sfxButton", &A::_sfxButton)
        .Field("_hapticButton", &A::_hapticButton)
        .Field("_animatedShowButtons", &A::_animatedShowButtons)
        .Field("_background", &A::_background)
        .Field("_scalingDuration", &A::_scalingDuration)
        .Field("_delayBetweenShowButtons", &A::_delayBetweenShowButtons)
        .Field("_openCurve", &A::_openCurve);
}

// On an active component SetIsOpen already reaches Apply; an inactive one skips StartOpening, so
// the closed state is applied here. _isCreated is set last to keep this first close from
// animating.
void AnimatedSettingsComponent::Create() {
    SetIsOpen(false); // not created yet: closed at once
    if (!IsActiveAndEnabled()) Apply(false);
    _isCreated = true;
}

void AnimatedSettingsComponent::Initialize(const ScreenBaseShowInfo*) {
    auto wire = [](SwitchableUiImage* button, std::function<void()> click, std::function<bool()> active) {
        if (engine::Object::IsAlive(button)) button->Initialize(std::move(click), std::move(active));
    };
    wire(_trackButton, [] { SoundManager::Instance()->SwitchTracksAvailability(); },
         [] { return SoundManager::Instance()->IsAudioEnabled(); });
    wire(_sfxButton, [] { SoundManager::Instance()->SwitchSfxAvailability(); },
         [] { return SoundManager::Instance()->IsSfxEnabled(); });
    wire(_hapticButton, [] { HapticsSetting::Instance()->SwitchAvailability(); },
         [] { return HapticsSetting::Instance()->IsEnabled(); });
    for (SwitchableUiImage* b : _settingsButtons)
        wire(b, [this] { SwitchSettingsAvailability(); }, [this] { return IsOpen(); });
}

void AnimatedSettingsComponent::Show() {
    for (SwitchableUiImage* b : {_trackButton, _sfxButton, _hapticButton})
        if (engine::Object::IsAlive(b)) b->Show();
    for (SwitchableUiImage* b : _settingsButtons)
        if (engine::Object::IsAlive(b)) b->Show();
    // Replays the stored state, so a value set while the component was inactive is carried out
    // now.
    SetIsOpen(_isOpen);
}

void AnimatedSettingsComponent::Hide() {
    SetIsOpen(false);
    for (SwitchableUiImage* b : {_trackButton, _sfxButton, _hapticButton})
        if (engine::Object::IsAlive(b)) b->Hide();
    for (SwitchableUiImage* b : _settingsButtons)
        if (engine::Object::IsAlive(b)) b->Hide();
}

void AnimatedSettingsComponent::SetIsOpen(bool value) {
    _isOpen = value;
    for (SwitchableUiImage* b : _settingsButtons)
        if (engine::Object::IsAlive(b)) b->Refresh(value);
    if (IsActiveAndEnabled()) StartOpening();
}

// The routine goes first, as it could start more tweens. The delayed hide has no target, so
// Kill(this) would miss it, and left alone it would switch off a panel just reopened.
void AnimatedSettingsComponent::StopOpening() {
    if (_openingRoutine) StopRoutine(_openingRoutine);
    _openingRoutine = {};
    _openRoutine.Kill();
    engine::Tween::Kill(this);
}

void AnimatedSettingsComponent::Apply(bool open) {
    if (_buttonsRoot) _buttonsRoot->SetActive(open);
    if (engine::Object::IsAlive(_background)) _background->SetFillAmount(open ? 1.0f : 0.0f);
    for (SwitchableUiImage* b : _animatedShowButtons)
        if (engine::Object::IsAlive(b)) b->GetTransform()->SetLocalScale(glm::vec3(open ? 1.0f : 0.0f));
}

void AnimatedSettingsComponent::StartOpening() {
    StopOpening();
    const bool open = _isOpen;
    float duration = _isCreated ? _scalingDuration : 0.0f;
    // Closing a panel that is already shut has nothing to animate (a show of a closed panel).
    if (!open && _buttonsRoot && !_buttonsRoot->IsActiveSelf()) duration = 0;
    if (duration <= 0) {
        Apply(open);
        return;
    }
    // With 0.2 s of scaling and a 0.05 s delay, three switches start at 0, 0.05 and 0.1 s, and the
    // last ends at 0.3 s. Closing starts them together, so they are done when the root is hidden
    // at 0.2 s.
    const bool stagger = open && std::fabs(_delayBetweenShowButtons) > 1e-4f;
    if (_buttonsRoot) _buttonsRoot->SetActive(true);
    if (engine::Object::IsAlive(_background)) {
        engine::UiImage* bg = _background;
        // The getter reads the present fill, so a reversal halfway goes on from there without a
        // jump.
        engine::Tween::To([bg] { return bg->GetFillAmount(); }, [bg](float f) { bg->SetFillAmount(f); }, open ? 1.0f : 0.0f, duration)
            .SetEase(_openCurve)
            .SetUpdate(true)
            .SetTarget(this);
    }
    if (!open && _buttonsRoot) {
        engine::SceneObject* root = _buttonsRoot;
        _openRoutine = engine::Tween::DelayedCall(duration, [root] { root->SetActive(false); }, true);
    }
    _openingRoutine = StartRoutine([](AnimatedSettingsComponent* self, bool open, float duration, bool stagger) -> engine::Routine {
        const glm::vec3 target(open ? 1.0f : 0.0f);
        // Copied because the member may change while the routine waits; a switch is checked for
        // being alive only when its turn comes.
        const std::vector<SwitchableUiImage*> buttons = self->_animatedShowButtons;
        for (SwitchableUiImage* b : buttons) {
            if (!engine::Object::IsAlive(b)) continue;
            engine::Transform* t = b->GetTransform();
            engine::Tween::To([t] { return t->GetLocalScale(); }, [t](glm::vec3 s) { t->SetLocalScale(s); }, target, duration)
                .SetEase(self->_openCurve)
                .SetUpdate(true)
                .SetTarget(self);
            if (stagger) co_await engine::WaitForSecondsRealtime(self->_delayBetweenShowButtons);
        }
    }(this, open, duration, stagger));
}

// The tweens hold plain pointers to the background, the root and the switches, so they are killed
// with the component.
void AnimatedSettingsComponent::OnDestroy() {
    _openRoutine.Kill();
    engine::Tween::Kill(this);
}
