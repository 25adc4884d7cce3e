#include "core/time/TimeManager.h"

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"

#include <string>

namespace {
bool ValidScale(float scale) { return scale > 0.0f; } // false for NaN too

void RefuseScale(float scale) {
    engine::Log::Error("Time scale must be greater than 0, got " + std::to_string(scale) + "; keeping " +
                       std::to_string(engine::Time::TimeScale()));
}
} // namespace

TimeManager::TimeManager() {
    // Kept as the values at scale 1: every later step is base x scale, so
    // repeated changes cannot drift them.
    const float scale = engine::Time::TimeScale();
    const float toBase = ValidScale(scale) ? 1.0f / scale : 1.0f;
    _fixedDeltaTime = engine::Time::FixedDeltaTime() * toBase;
    _maximumDeltaTime = engine::Time::MaximumDeltaTime() * toBase;
    _scale = ValidScale(scale) ? scale : DefaultTimeScale;
}

float TimeManager::CurrentValue() const { return StandsStill() ? _scale : engine::Time::TimeScale(); }

void TimeManager::SetPaused(bool paused) {
    if (_paused == paused) return;
    _paused = paused;
    ApplyStandStill();
}

void TimeManager::SetFrozen(bool frozen) {
    if (_frozen == frozen) return;
    _frozen = frozen;
    ApplyStandStill();
}

void TimeManager::ApplyStandStill() {
    // The physics step stays what the scale made it: with no frame time no step is taken.
    engine::Time::SetTimeScale(StandsStill() ? 0.0f : _scale);
}

void TimeManager::Set(float scale) {
    if (!ValidScale(scale)) {
        RefuseScale(scale);
        return;
    }
    _scale = scale;
    if (!StandsStill()) engine::Time::SetTimeScale(scale);
    engine::Time::SetFixedDeltaTime(_fixedDeltaTime * scale);
    engine::Time::SetMaximumDeltaTime(_maximumDeltaTime * scale);
}

void TimeManager::SetTimeScale(float newValue) {
    StopAll();
    Set(newValue);
}

void TimeManager::SetTimeScaleImmediate(float timeScale) { Set(timeScale); }

void TimeManager::SetDefaultImmediate() {
    StopAll();
    Set(DefaultTimeScale);
}

void TimeManager::SetTimeScale(const TimeChangeInfo& changeInfo, std::function<void()> callback) {
    if (!ValidScale(changeInfo.TimeScale)) {
        RefuseScale(changeInfo.TimeScale);
        if (callback) callback();
        return;
    }
    StopAll();
    if (!(changeInfo.SwitchDuration > 0.0f)) {
        Set(changeInfo.TimeScale);
        if (callback) callback();
        return;
    }
    _currentTweener = engine::Tween::To([] { return Instance()->CurrentValue(); },
                                        // Through Instance(): the tween may outlive this manager when a runtime resets.
                                        [](float value) { Instance()->Set(value); }, changeInfo.TimeScale,
                                        changeInfo.SwitchDuration)
                          .SetUpdate(true) // real time: the easing is not slowed by the scale it sets
                          .OnComplete([callback = std::move(callback)] {
                              if (callback) callback();
                          });
}

void TimeManager::SetDefault(float switchDuration) { SetTimeScale(TimeChangeInfo{DefaultTimeScale, switchDuration}, {}); }

void TimeManager::StopAll() {
    // A completion callback may start another easing; complete that too so
    // that at most one easing is ever left running.
    for (int guard = 0; _currentTweener.IsActive() && guard < 16; ++guard) {
        engine::TweenHandle running = _currentTweener;
        _currentTweener = {};
        running.Complete();
    }
}
