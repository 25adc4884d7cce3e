#pragma once
// One claim button of a reward offer. Show arms it with a click callback and
// fades it in after a delay; Hide disarms it (every callback it added goes).
// While its alpha is 0 it takes no taps: an invisible button must not be
// pressed by a finger that meant something beneath it.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "engine/data/Reflect.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
class CanvasGroup;
class SceneObject;
class Text;
} // namespace engine

class ClaimRewardButton : public engine::Component {
    ENGINE_TYPE(ClaimRewardButton, engine::Component)
public:
    /// The button; the one on this object when not set.
    engine::Button* claimButton = nullptr;
    /// Where flying currency takes off; this object when not set.
    engine::SceneObject* currencySpawnPoint = nullptr;
    /// Real seconds before the fade-in starts (0.5..1.5): a popup over a slowed game must not wait longer.
    float delayToShowButton = 0;
    /// Real seconds of the fade from invisible to opaque (0.2..0.5).
    float buttonShowDuration = 0.3f;
    /// Its alpha; the one on this object when not set.
    engine::CanvasGroup* canvasGroup = nullptr;
    /// Caption (optional).
    engine::Text* text = nullptr;

    void Awake() override;
    void OnDestroy() override;

    /// Arms the button with `clickCallback`; a non-empty `buttonText` becomes the caption.
    void Show(std::function<void()> clickCallback, const std::string& buttonText);
    /// Disarms it: the fade stops and every callback added since the last Hide is removed.
    void Hide();
    /// Raises the click as if tapped (a test hook and the dev flows).
    void SimulateClick();
    /// Stops the fade and the pending delay.
    void StopAll();
    engine::SceneObject* CurrencyPoint() const;
    /// Callbacks armed now.
    int ArmedCount() const { return static_cast<int>(_callbacks.size()); }
    float Alpha() const;

    static void Reflect(engine::Reflector<ClaimRewardButton>& r);

private:
    void SetAlpha(float alpha);
    std::vector<engine::Signal<>::Token> _callbacks;
    engine::TweenHandle _fade;
    engine::RoutineHandle _delay;
};
