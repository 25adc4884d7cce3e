#pragma once
// The call locker's entry point for game code (the coin fly animation):
//   MulticallLockerUtils::TryPlay(MulticallInfo::CoinsFinishFlyIteraction(), [] { SoundManager::Instance()->PlaySfx("coin"); });
#include "services/ads/MulticallLockerManager.h"

class MulticallLockerUtils {
public:
    static bool TryPlay(const MulticallInfo& info, const std::function<void()>& successCallback) {
        return MulticallLockerManager::Instance()->TryPlay(info, successCallback);
    }
};
