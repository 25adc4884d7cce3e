#pragma once
#include <memory>
#include <vector>

class RewardSO;

/// The prizes prepared for one visit.
struct ChestRoomRewardsReturnData {
    std::vector<std::shared_ptr<RewardSO>> rewards;
    std::shared_ptr<RewardSO> bestReward;
};
