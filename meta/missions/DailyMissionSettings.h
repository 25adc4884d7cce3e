#pragma once
// One mission kind of the catalogue ("Meta/Missions/..."): its key, the text
// shown, the bounds of its random target (MinValue >= 1, MaxValue exclusive,
// equal bounds give that value) and its reward.
#include "engine/data/Asset.h"
#include "engine/data/Reflect.h"

#include <cstdint>
#include <memory>
#include <string>

class RewardSO;

class DailyMissionSettings : public engine::Asset {
    ENGINE_TYPE(DailyMissionSettings, engine::Asset)
public:
    /// A DailyMissionType key ("Game/WinLevels").
    std::string DailyMissionType;
    /// Shown to the player ("Win 3 levels").
    std::string DailyMissionTarget;
    int32_t MinValue = 1;
    int32_t MaxValue = 1;
    std::shared_ptr<RewardSO> Reward;

    static void Reflect(engine::Reflector<DailyMissionSettings>& r);
};
