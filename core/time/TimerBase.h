#pragma once
// A count-up timer stepped through ICustomUpdate. Counting happens only while
// running; reaching the duration stops the timer (elapsed time back to 0),
// then raises OnComplete once and drops its handlers, so a restarted timer
// completes silently unless handlers are added again (a handler added from
// inside OnComplete is kept for the next run).
//
// Do not destroy a timer from inside its own events; stop it, and destroy it
// later (DelayManager::ExecuteInOneFrame).
#include "core/time/ICustomUpdate.h"
#include "core/time/ITimer.h"
#include "core/utils/Event.h"

namespace CustomUpdate {

class TimerBase : public ICustomUpdate, public ITimer {
public:
    /// duration: seconds to count up to.
    explicit TimerBase(float duration) : endValue(duration) {}
    TimerBase(const TimerBase&) = delete;
    TimerBase& operator=(const TimerBase&) = delete;

    EventSource<>& OnComplete() override { return _onComplete; }
    EventSource<float>& OnTick() override { return _onTick; }

    /// Stop counting, keep the elapsed time.
    void Pause() override { isRunning = false; }
    /// Count again from where it paused.
    void Resume() override { isRunning = true; }
    /// Ticks by deltaTime when running.
    void CustomUpdate(float deltaTime) override;
    /// Runs from 0.
    void Start() override;
    /// Stops and resets the elapsed time to 0.
    void Stop() override;

    /// Ticks by the full duration at once (running or not), which completes it.
    void Complete() { Tick(endValue); }
    /// Elapsed time 0, running = shouldRun (registration is left as it is).
    void Reset(bool shouldRun);
    void SwitchRunningState(bool isActive) { isRunning = isActive; }

    bool IsRunning() const { return isRunning; }
    /// Seconds counted since the start.
    float CurrentValue() const { return static_cast<float>(currentValue); }
    /// The duration in seconds.
    float EndValue() const { return endValue; }

protected:
    void Tick(float deltaTime);

    /// Steps that add up to the duration may fall short of it by rounding;
    /// closer than this (seconds) counts as reached.
    static constexpr double kEndSnap = 1e-5;

    Event<> _onComplete;
    Event<float> _onTick;
    bool isRunning = false;
    float endValue = 0;
    double currentValue = 0; // double: a long timer does not lose its small steps
};

} // namespace CustomUpdate
