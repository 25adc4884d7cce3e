#pragma once
#include "ui/screens/ScreenBaseShowInfo.h"

#include <memory>
#include <string>

class RewardSO;

/// What a reward popup shows and grants for one showing.
class RewardPopupShowInfo : public ScreenBaseShowInfo {
public:
    std::shared_ptr<RewardSO> mainReward;
    /// Title; empty keeps the popup's own.
    std::string headerText;
};
