/*
 * Connects the counting in TimerBase to the game-time list of CustomUpdater, with _registered
 * holding each timer to one entry.
 */
#include "core/time/Timer.h"

#include "core/time/CustomUpdater.h"

namespace CustomUpdate {

Timer::~Timer() {
    // The updater keeps a raw pointer, which must go before this object does.
    if (CustomUpdater* updater = CustomUpdater::Existing()) updater->Forget(this);
}

void Timer::Start() {
    TimerBase::Start();
    if (_registered) return;
    _registered = true;
    CustomUpdater::Instance()->Register(this);
}

void Timer::Stop() {
    TimerBase::Stop();
    if (!_registered) return;
    _registered = false;
    if (CustomUpdater* updater = CustomUpdater::Existing()) updater->Unregister(this);
}

} // namespace CustomUpdate
