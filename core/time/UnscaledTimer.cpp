/*
 * Connects TimerBase counting to the real-time list of CustomUpdater, registering at most once
 * between Start and Stop.
 */
#include "core/time/UnscaledTimer.h"

#include "core/time/CustomUpdater.h"

namespace CustomUpdate {

UnscaledTimer::~UnscaledTimer() {
    if (CustomUpdater* updater = CustomUpdater::Existing()) updater->Forget(this);
}

void UnscaledTimer::Start() {
    TimerBase::Start();
    if (_registered) return;
    _registered = true;
    CustomUpdater::Instance()->RegisterUnscaled(this);
}

void UnscaledTimer::Stop() {
    TimerBase::Stop();
    if (!_registered) return;
    _registered = false;
    // Existing() is null once the updater is destroyed, and then there is no list to leave.
    if (CustomUpdater* updater = CustomUpdater::Existing()) updater->UnregisterUnscaled(this);
}

} // namespace CustomUpdate
