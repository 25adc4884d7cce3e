#pragma once
// The fatality's moving indicator, a widget of the grading screen: from
// Show it sweeps a needle between ratio 0 and 1 and back, on real time so
// slow motion does not slow it, until Stop grades where it stands.
//
// From the default start 0.75 it runs to 1, back to 0, to 1 and so on; one
// full sweep takes _runSpeed real seconds. A stop that no band of _settings
// covers (or no settings at all) counts as Bad.
#include "combat/finish/EaseKindNames.h"
#include "combat/finish/SuccessfulActionSettings.h"
#include "ui/screens/IScreenComponent.h"

#include "engine/core/Component.h"
#include "engine/data/Reflect.h"
#include "engine/math/Ease.h"
#include "engine/tween/TweenHandle.h"

#include <memory>

namespace engine {
class Transform;
}

class SuccessfulActionUiController : public engine::Component, public IScreenComponent {
    ENGINE_TYPE(SuccessfulActionUiController, engine::Component)
public:
    /// The needle (for the anchored variant an object with a RectTransform).
    engine::Transform* _movingTransform = nullptr;
    /// The grade bands.
    std::shared_ptr<SuccessfulActionSettings> _settings;
    /// Real seconds for one full sweep from 0 to 1 (0.6 is brisk, 1.2 easy).
    float _runSpeed = 1;
    /// Easing of each sweep.
    engine::Ease::Kind _runEase = engine::Ease::Linear;
    /// Where the needle starts at each showing, 0..1.
    float _startRatio = 0.75f;
    /// Grade by the ratio (true) or by the raw CurrentValue (false).
    bool _useRatioForResult = true;

    void Create() override;
    void Initialize(const ScreenBaseShowInfo* info) override {}
    /// Puts the needle at _startRatio and starts sweeping.
    void Show() override;
    /// Stops the sweep where it is.
    void Hide() override;

    /// Where the needle stands, 0..1.
    virtual float CurrentRatio() const = 0;
    /// The needle's raw position (degrees, pixels).
    virtual float CurrentValue() const = 0;
    virtual void SetCurrentValue(float value) = 0;
    /// Moves the needle to a ratio (not clamped).
    virtual void ApplyRatio(float ratio) = 0;

    /// One sweep from where the needle stands towards 1 (or towards 0 when it
    /// stands at 1); when it ends the next starts.
    void Run();
    /// Stops the sweep and grades the position; Bad when no band covers it.
    SuccessfulActionInfo Stop();
    void StopRunTweener();
    /// ResultValue of the grade where the needle stands now.
    float CurrentResult() const;
    bool IsRunning() const { return _runTweener.IsActive(); }

    void OnDestroy() override;

    static void Reflect(engine::Reflector<SuccessfulActionUiController>& r);

protected:
    /// The grade of a ratio (or value): its band, else Bad.
    SuccessfulActionInfo Grade(float measured) const;

private:
    engine::TweenHandle _runTweener;
};
