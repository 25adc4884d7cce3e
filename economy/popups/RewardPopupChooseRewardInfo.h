#pragma once
#include "economy/popups/RewardPopupShowInfo.h"

/// A choose-reward showing: `mainReward` is the advert-paid (special) reward,
/// `defaultReward` the one granted without an advert (may be absent).
class RewardPopupChooseRewardInfo : public RewardPopupShowInfo {
public:
    std::shared_ptr<RewardSO> defaultReward;
};
