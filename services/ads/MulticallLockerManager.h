#pragma once
// Drops calls that come too close together: the first call with a key runs
// and locks the key for its lock time (real seconds); calls meanwhile are
// dropped. An empty key or no lock time never locks.
#include "core/bootstrap/Singleton.h"
#include "services/ads/MulticallInfo.h"

#include "engine/core/Routine.h"

#include <functional>
#include <map>
#include <string>

class MulticallLockerManager : public Singleton<MulticallLockerManager> {
public:
    /// True when `successCallback` ran.
    bool TryPlay(const MulticallInfo& info, const std::function<void()>& successCallback);
    bool IsLocked(const std::string& key) const { return _currentRunLockers.count(key) != 0; }

private:
    std::map<std::string, engine::RoutineHandle> _currentRunLockers;
};
