#pragma once
// Fades a group in after a delay (a "no, thanks" that appears late). Waits
// and fades run on real time.
#include "ui/screens/IScreenComponent.h"

#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class CanvasGroup;
}

class DelayedShowUiElement : public engine::Component, public IScreenComponent {
    ENGINE_TYPE(DelayedShowUiElement, engine::Component)
public:
    bool _isAutomaticControl = true;
    /// Real seconds before the fade and of the fade.
    float _delayToShowButton = 1.5f;
    float _durationToShowButton = 0.3f;
    engine::CanvasGroup* _canvasGroup = nullptr;

    float DelayToShowButton() const { return _delayToShowButton; }
    float DurationToShowButton() const { return _durationToShowButton; }
    void Create() override {}
    void Initialize(const ScreenBaseShowInfo*) override {}
    void Show() override;
    void Hide() override { StopTweeners(); }
    void ShowElement() { ShowElement(_delayToShowButton, _durationToShowButton); }
    void ShowElement(float delay, float duration) { ChangeVisibility(true, delay, duration); }
    void HideElement(float delay, float duration) { ChangeVisibility(false, delay, duration); }
    void StopTweeners();
    static void Reflect(engine::Reflector<DelayedShowUiElement>& r);

private:
    void ChangeVisibility(bool visible, float delay, float duration);
    engine::TweenHandle _showTweener;
};
