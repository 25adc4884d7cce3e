/*
 * Counts steps up to endValue while running, then stops and raises the completion event.
 */
#include "core/time/TimerBase.h"

namespace CustomUpdate {

void TimerBase::CustomUpdate(float deltaTime) {
    if (isRunning) Tick(deltaTime);
}

void TimerBase::Start() {
    isRunning = true;
    currentValue = 0;
}

void TimerBase::Stop() {
    isRunning = false;
    currentValue = 0;
}

void TimerBase::Reset(bool shouldRun) {
    currentValue = 0;
    isRunning = shouldRun;
}

void TimerBase::Tick(float deltaTime) {
    currentValue += deltaTime;
    _onTick.Invoke(deltaTime);
    if (currentValue + kEndSnap >= endValue) {
        // Stop is virtual, so a derived timer also unregisters; coming before the event, it cannot
        // undo a handler's Start.
        Stop();
        _onComplete.InvokeOnce();
    }
}

} // namespace CustomUpdate
