#pragma once
// The settings panel of the menu: music, sound effects and vibration
// switches that unfold under the settings button. Opening grows the
// background and scales the switches in one after another; closing scales
// them out and hides the panel when done.
//
// A new open or close stops the one running (its routine, its tweens and
// the pending hide), so quick taps never leave switches growing on a closed
// panel. Every wait and tween runs on real time: the panel works at time
// scale 0 and in slow motion.
#include "ui/screens/IScreenComponent.h"

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeInfo.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/TweenHandle.h"

#include <vector>

class SwitchableUiImage;
namespace engine {
class SceneObject;
class UiImage;
} // namespace engine

class AnimatedSettingsComponent : public engine::Component, public IScreenComponent {
    ENGINE_TYPE(AnimatedSettingsComponent, engine::Component)
public:
    /// Holds the switches; active while the panel is open or closing.
    engine::SceneObject* _buttonsRoot = nullptr;
    /// The buttons that open and close the panel (they show IsOpen).
    std::vector<SwitchableUiImage*> _settingsButtons;
    SwitchableUiImage* _trackButton = nullptr;
    SwitchableUiImage* _sfxButton = nullptr;
    SwitchableUiImage* _hapticButton = nullptr;
    /// Scaled in and out, in order.
    std::vector<SwitchableUiImage*> _animatedShowButtons;
    /// Its fill amount opens with the panel; optional.
    engine::UiImage* _background = nullptr;
    /// Real seconds of one switch's scaling (0.2).
    float _scalingDuration = 0.2f;
    /// Real seconds between two switches starting to open (0.05; 0 opens all at once).
    float _delayBetweenShowButtons = 0.05f;
    engine::AnimationCurve _openCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);

    bool IsOpen() const { return _isOpen; }
    void SetIsOpen(bool value);
    void SwitchSettingsAvailability() { SetIsOpen(!_isOpen); }

    void Create() override;
    void Initialize(const ScreenBaseShowInfo* info) override;
    void Show() override;
    void Hide() override;

    void OnDestroy() override;

    static void Reflect(engine::Reflector<AnimatedSettingsComponent>& r);

private:
    void StartOpening();
    void StopOpening();
    /// The end state at once.
    void Apply(bool open);

    bool _isOpen = false;
    bool _isCreated = false;
    engine::RoutineHandle _openingRoutine;
    /// The pending hide of _buttonsRoot after a close.
    engine::TweenHandle _openRoutine;
};
