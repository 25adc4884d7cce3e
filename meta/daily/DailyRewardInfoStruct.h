#pragma once
#include <cstdint>
#include <memory>

class RewardSO;

/// One day of the daily reward list: its reward and its 0-based place in the whole list.
struct DailyRewardInfoStruct {
    std::shared_ptr<RewardSO> reward;
    int32_t dayIndex = 0;
};
