/*
 * Moves the grading needle back and forth and turns the place where it stops into a grade. The
 * base class owns the tween, the chaining of sweeps and the grading; the dial and the bar convert
 * between a ratio and degrees or pixels. Show places the needle and calls Run, which is called
 * again at each sweep's end until Stop, Hide or OnDestroy kills the tween. The variants' Create
 * reads the starting angle or the width that their conversions need.
 */
#include "combat/finish/AnchoredPositionSuccessfulActionUiController.h"
#include "combat/finish/RotationSuccessfulActionUiController.h"
#include "combat/finish/SuccessfulActionUiController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <limits>

ENGINE_REGISTER(SuccessfulActionUiController)
ENGINE_REGISTER(RotationSuccessfulActionUiController)
ENGINE_REGISTER(AnchoredPositionSuccessfulActionUiController)

// ---------------------------------------------------------------- base

void SuccessfulActionUiController::Reflect(engine::Reflector<SuccessfulActionUiController>& r) {
    r.Field("_movingTransform", &SuccessfulActionUiController::_movingTransform)
        .Field("_settings", &SuccessfulActionUiController::_settings)
        .Field("_runSpeed", &SuccessfulActionUiController::_runSpeed)
        .Field("_runEase", &SuccessfulActionUiController::_runEase)
        .Field("_startRatio", &SuccessfulActionUiController::_startRatio)
        .Field("_useRatioForResult", &SuccessfulActionUiController::_useRatioForResult);
}

// Faults are only logged; Grade, Run and SetCurrentValue each cope with the missing piece on their
// own.
void SuccessfulActionUiController::Create() {
    const std::string& name = GetSceneObject()->GetName();
    if (!_settings)
        engine::Log::Error(name + ": " + GetTypeInfo()->name + "._settings: no grade bands; every stop will count as Bad");
    else
        // Graded by raw value the reachable range is the variant's own; only the order can be checked here.
        _settings->Validate(_useRatioForResult ? 1.0f : -std::numeric_limits<float>::infinity());
    if (!(_runSpeed > 0))
        engine::Log::Error(name + ": " + GetTypeInfo()->name + "._runSpeed: " + std::to_string(_runSpeed) +
                           " (must be > 0 real seconds per sweep); the indicator will not move");
    if (!_movingTransform) engine::Log::Error(name + ": " + GetTypeInfo()->name + "._movingTransform: not set");
}

void SuccessfulActionUiController::Show() {
    ApplyRatio(_startRatio);
    Run();
}

void SuccessfulActionUiController::Hide() { StopRunTweener(); }

// From 0.75 with a _runSpeed of 1, the first sweep takes 0.25 seconds to reach 1, the next a full
// second down to 0, the one after a second up again. A needle standing anywhere but at 1 heads for
// 1, even if it was falling when it was stopped.
void SuccessfulActionUiController::Run() {
    float ratio = CurrentRatio();
    StopRunTweener();
    // Written as a negation so that NaN is refused too. With a speed of 0 each sweep would last no
    // time and its completion would ask for the next at once.
    if (!(_runSpeed > 0)) return; // reported at Create
    // Compared approximately, because the ratio is computed back from degrees or pixels and may
    // miss 1 by a rounding error; an exact test could then aim at 1 again instead of turning back.
    float target = engine::Math::Approximately(ratio, 1.0f) ? 0.0f : 1.0f;
    float duration = std::fabs(ratio - target) * _runSpeed;
    _runTweener = engine::Tween::To([this] { return CurrentRatio(); }, [this](float r) { ApplyRatio(r); }, target, duration)
                      .SetEase(engine::Ease(_runEase))
                      .SetUpdate(true)
                      .SetTarget(this)
                      .OnComplete([this] { Run(); });
}

void SuccessfulActionUiController::StopRunTweener() {
    if (_runTweener.IsActive()) _runTweener.Kill(false);
    _runTweener = {};
}

SuccessfulActionInfo SuccessfulActionUiController::Grade(float measured) const {
    if (_settings)
        if (const SuccessfulActionInfo* info = _settings->TypeForRatio(measured)) return *info;
    // Past every band: the player missed, which is what Bad means.
    SuccessfulActionInfo bad;
    bad.ActionType = SuccessfulActionType::Bad;
    bad.MaxRatio = measured;
    // A miss carries the ResultValue of the first Bad band, so it scores like a stop inside that
    // band; without a Bad band the value stays 0.
    if (_settings)
        for (const SuccessfulActionInfo& a : _settings->actions)
            if (a.ActionType == SuccessfulActionType::Bad) {
                bad.ResultValue = a.ResultValue;
                break;
            }
    return bad;
}

// The sweep ends before the position is read, so the grade belongs to the place where the needle
// stays on screen.
SuccessfulActionInfo SuccessfulActionUiController::Stop() {
    StopRunTweener();
    return Grade(_useRatioForResult ? CurrentRatio() : CurrentValue());
}

// Grades without stopping the sweep, so the result can change from one call to the next while the
// needle runs.
float SuccessfulActionUiController::CurrentResult() const {
    return Grade(_useRatioForResult ? CurrentRatio() : CurrentValue()).ResultValue;
}

// The tween's callbacks capture this, so it must not outlive the component.
void SuccessfulActionUiController::OnDestroy() { StopRunTweener(); }

// ---------------------------------------------------------------- dial

void RotationSuccessfulActionUiController::Reflect(engine::Reflector<RotationSuccessfulActionUiController>& r) {
    r.Field("_angles", &RotationSuccessfulActionUiController::_angles);
}

void RotationSuccessfulActionUiController::Create() {
    SuccessfulActionUiController::Create();
    if (!_movingTransform) return;
    // The rotation reports angles in [0, 360); take the turn that lies nearest the dial's range.
    float z = _movingTransform->GetLocalEulerAngles().z;
    float middle = (_angles.Min + _angles.Max) * 0.5f;
    // std::remainder gives an offset within -180..180. With the default -90..90 the middle is 0,
    // so a reported 350 becomes -10 while 80 stays 80.
    z = middle + std::remainder(z - middle, 360.0f);
    _currentValue = z;
}

float RotationSuccessfulActionUiController::CurrentRatio() const { return _angles.RatioByValue(_currentValue); }

void RotationSuccessfulActionUiController::SetCurrentValue(float value) {
    // Stored before the null check, so the ratio still advances and stops are still graded when
    // there is no needle to turn.
    _currentValue = value;
    if (!_movingTransform) return;
    glm::vec3 euler = _movingTransform->GetLocalEulerAngles();
    euler.z = value;
    _movingTransform->SetLocalEulerAngles(euler);
}

void RotationSuccessfulActionUiController::ApplyRatio(float ratio) { SetCurrentValue(_angles.ValueByRatio(ratio)); }

// ---------------------------------------------------------------- bar

void AnchoredPositionSuccessfulActionUiController::Reflect(
    engine::Reflector<AnchoredPositionSuccessfulActionUiController>& r) {
    r.Field("_arrowRootRect", &AnchoredPositionSuccessfulActionUiController::_arrowRootRect);
}

engine::RectTransform* AnchoredPositionSuccessfulActionUiController::MovingRect() const {
    return _movingTransform ? _movingTransform->GetSceneObject()->GetComponent<engine::RectTransform>() : nullptr;
}

void AnchoredPositionSuccessfulActionUiController::Create() {
    SuccessfulActionUiController::Create();
    const std::string& name = GetSceneObject()->GetName();
    if (_movingTransform && !MovingRect())
        engine::Log::Error(name + ": AnchoredPositionSuccessfulActionUiController._movingTransform: " +
                           _movingTransform->GetSceneObject()->GetName() + " has no RectTransform");
    if (!_arrowRootRect) {
        engine::Log::Error(name + ": AnchoredPositionSuccessfulActionUiController._arrowRootRect: not set");
        return;
    }
    _arrowRootRect->Recalculate();
    _rootRectSize = _arrowRootRect->GetSize().x;
    if (!(_rootRectSize > 0))
        engine::Log::Error(name + ": AnchoredPositionSuccessfulActionUiController._arrowRootRect: " +
                           _arrowRootRect->GetSceneObject()->GetName() + " has no width; the arrow will not move");
}

void AnchoredPositionSuccessfulActionUiController::Show() {
    // A rect without width at Create is measured once more here; a width already known is kept.
    // This has to precede the base Show, which places the arrow by way of _rootRectSize.
    if (!(_rootRectSize > 0) && _arrowRootRect) {
        _arrowRootRect->Recalculate();
        _rootRectSize = _arrowRootRect->GetSize().x;
    }
    SuccessfulActionUiController::Show();
}

float AnchoredPositionSuccessfulActionUiController::CurrentValue() const {
    engine::RectTransform* rect = MovingRect();
    return rect ? rect->GetAnchoredPosition().x : 0.0f;
}

float AnchoredPositionSuccessfulActionUiController::CurrentRatio() const {
    // Without a width there is nothing to divide by, and the arrow counts as standing at ratio 0.
    return _rootRectSize > 0 ? CurrentValue() / _rootRectSize : 0.0f;
}

void AnchoredPositionSuccessfulActionUiController::SetCurrentValue(float value) {
    engine::RectTransform* rect = MovingRect();
    if (!rect) return;
    glm::vec2 p = rect->GetAnchoredPosition();
    p.x = value;
    rect->SetAnchoredPosition(p);
}

// With a root 400 pixels wide, ratio 0.75 puts the arrow at x = 300, and CurrentRatio turns 300
// back into 0.75. This holds because x is counted from the point where the ratio is 0.
void AnchoredPositionSuccessfulActionUiController::ApplyRatio(float ratio) { SetCurrentValue(_rootRectSize * ratio); }
