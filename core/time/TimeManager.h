#pragma once
// Owns the global time scale (slow motion). Changes are applied at once or
// eased over real time, so an easing is not slowed by the scale it changes.
// With the scale move the physics step (so physics keeps its steps per real
// second and stays smooth in slow motion) and the maximum frame step, both
// as multiples of the values they had at scale 1.
//
//   TimeManager::Instance()->SetTimeScale(TimeChangeInfo::DefaultSlowMo, [] { ... });
//   TimeManager::Instance()->SetDefault(0.5f);
//
// The first Instance() reads the engine's physics step and maximum frame
// step as the scale-1 values, so it should come while the scale is 1.
#include "core/bootstrap/Singleton.h"
#include "core/time/TimeChangeInfo.h"

#include "engine/tween/TweenHandle.h"

#include <functional>

class TimeManager : public Singleton<TimeManager> {
public:
    static constexpr float DefaultTimeScale = 1.0f;

    TimeManager();

    /// The game's time scale now (the slow motion; a pause does not change it).
    float CurrentValue() const;

    /// A pause holds game time still (the engine's scale 0: no frame time, no
    /// physics steps) on top of the game's scale, which changes go on setting
    /// and which comes back at the resume. Real-time easings and the UI run on.
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }
    /// A hit-stop: the same stand-still as a pause (no game time, so no
    /// physics steps; rendering, real-time easings and the camera run on),
    /// kept apart from it so that ending one never ends the other.
    void SetFrozen(bool frozen);
    bool IsFrozen() const { return _frozen; }

    /// Stops any easing, then applies newValue at once.
    void SetTimeScale(float newValue);
    /// Applies timeScale at once and leaves a running easing alone (it
    /// overrides the value on its next step).
    void SetTimeScaleImmediate(float timeScale);
    /// Stops any easing, then applies 1 at once.
    void SetDefaultImmediate();
    /// Stops any easing (completing it), then eases from the current scale to
    /// changeInfo.TimeScale over changeInfo.SwitchDuration real seconds and
    /// calls callback (may be empty) at the end. A duration <= 0 applies the
    /// scale and calls back at once. A scale <= 0 is refused with an error;
    /// the callback is still called so the caller's flow goes on.
    void SetTimeScale(const TimeChangeInfo& changeInfo, std::function<void()> callback);
    /// Eases back to 1 over switchDuration real seconds.
    void SetDefault(float switchDuration);
    /// Completes a running easing at once (its end scale applied, its
    /// callback called) and forgets it.
    void StopAll();

    /// True while an easing runs.
    bool IsEasing() const { return _currentTweener.IsActive(); }
    /// The physics step / maximum frame step at scale 1 (game seconds).
    float BaseFixedDeltaTime() const { return _fixedDeltaTime; }
    float BaseMaximumDeltaTime() const { return _maximumDeltaTime; }

private:
    bool StandsStill() const { return _paused || _frozen; }
    void ApplyStandStill();
    /// Applies a scale with the physics step and maximum frame step; a
    /// scale <= 0 (or not a number) is refused with an error.
    void Set(float scale);

    engine::TweenHandle _currentTweener;
    float _scale = DefaultTimeScale;
    bool _paused = false;
    bool _frozen = false;
    float _fixedDeltaTime = 0.02f;
    float _maximumDeltaTime = 1.0f / 3.0f;
};
