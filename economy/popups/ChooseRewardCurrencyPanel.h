#pragma once
// The choice with a view of the default reward (icon and amount).
#include "economy/popups/ChooseRewardPanelBase.h"

class RewardUIElement;

class ChooseRewardCurrencyPanel : public ChooseRewardPanelBase {
    ENGINE_TYPE(ChooseRewardCurrencyPanel, ChooseRewardPanelBase)
public:
    /// Optional.
    RewardUIElement* rewardElement = nullptr;

    void Show(std::shared_ptr<RewardSO> special, std::shared_ptr<RewardSO> defaultReward) override;

    static void Reflect(engine::Reflector<ChooseRewardCurrencyPanel>& r);
};
