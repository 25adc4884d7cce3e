#pragma once
#include "meta/daily/DailyRewardsStack.h"
#include "ui/screens/ScreenBaseShowInfo.h"

/// What the daily reward popup shows: the page of the day to claim.
class DailyRewardScreenInfo : public ScreenBaseShowInfo {
public:
    DailyRewardsStack dailyRewardsStack;
};
