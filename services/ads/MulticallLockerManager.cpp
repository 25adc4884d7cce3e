/*
 * Lets a call through unless its key is in the map; a call with a key and a positive lock time
 * adds the entry, and a real-time delay erases it.
 */
#include "services/ads/MulticallLockerManager.h"

#include "core/time/DelayManager.h"

#include <cmath>

bool MulticallLockerManager::TryPlay(const MulticallInfo& info, const std::function<void()>& successCallback) {
    if (IsLocked(info.Key)) return false;
    if (!info.Key.empty() && info.LockTime > 0 && std::fabs(info.LockTime) > 1e-6f) {
        const std::string key = info.Key;
        _currentRunLockers[key] =
            DelayManager::Instance()->ExecuteInTimeUnscaled(info.LockTime, [key] {
                if (auto* self = MulticallLockerManager::Instance()) self->_currentRunLockers.erase(key);
            });
    }
    // Runs after locking, so a nested TryPlay with the same locked key is dropped.
    if (successCallback) successCallback();
    return true;
}
