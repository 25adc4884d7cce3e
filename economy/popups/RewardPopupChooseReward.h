#pragma once
// The popup of a choice: the special reward (its main reward) for a rewarded
// advert, or the default reward. Its main claim button asks for the advert
// like the special button: nothing is granted without one. Either claim
// closes the popup.
#include "economy/popups/RewardPopupTwoButtons.h"

#include "core/utils/Event.h"

class ChooseRewardPanelBase;

class RewardPopupChooseReward : public RewardPopupTwoButtons {
    ENGINE_TYPE(RewardPopupChooseReward, RewardPopupTwoButtons)
public:
    ChooseRewardPanelBase* chooseRewardPanelBase = nullptr;

    void Initialize(std::shared_ptr<const ScreenBaseShowInfo> data) override;
    bool Hide(const ScreenBaseHideInfo* data) override;
    const std::shared_ptr<RewardSO>& DefaultReward() const { return defaultReward; }

    static void Reflect(engine::Reflector<RewardPopupChooseReward>& r);

protected:
    void MainClaimClicked() override;

private:
    void PanelOnRewardClaimed(bool isSpecial);
    std::shared_ptr<RewardSO> defaultReward;
    bool _listening = false;
};
