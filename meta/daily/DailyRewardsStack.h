#pragma once
#include "meta/daily/DailyRewardInfoStruct.h"

#include <cstdint>
#include <vector>

/// A page of consecutive days (9 with valid data) and the place of the day to claim in it.
struct DailyRewardsStack {
    std::vector<DailyRewardInfoStruct> stack;
    int32_t currentRewardIndexInStack = 0;
};
