#pragma once
// The daily reward list ("Meta/DailyRewards"): one reward per claimed day,
// shown in pages of 9. Its length must be a positive multiple of 9; a list
// that is not is reported by Initialize and refused (no page is offered),
// and no page ever reads past the list's end.
#include "meta/daily/DailyRewardInfoStruct.h"
#include "meta/daily/DailyRewardsStack.h"

#include "engine/data/Asset.h"
#include "engine/data/Reflect.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class RewardSO;

class DailyRewardGameDataSO : public engine::Asset {
    ENGINE_TYPE(DailyRewardGameDataSO, engine::Asset)
public:
    static constexpr int32_t amountRewardsInStack = 9;

    std::vector<std::shared_ptr<RewardSO>> rewards;

    const std::vector<std::shared_ptr<RewardSO>>& Rewards() const { return rewards; }
    /// Logs "amount of rewards is less than 9" and/or "amount of rewards must
    /// be a multiple of 9" (with the asset's path and length) for a bad list.
    /// True when the list is usable.
    bool Initialize() const;
    /// A non-empty multiple of 9 with no empty entry.
    bool IsValid() const;
    /// The reward at `dayIndex` with its index; nullopt outside the list.
    std::optional<DailyRewardInfoStruct> GetRewardForDay(int32_t dayIndex) const;
    /// The page holding `currentDayIndex`: its entries that exist (9 for a
    /// valid list) and the day's place in it.
    DailyRewardsStack GetCurrentRewardsStack(int32_t currentDayIndex) const;

    static void Reflect(engine::Reflector<DailyRewardGameDataSO>& r);
};
