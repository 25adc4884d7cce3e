/*
 * Offers its reward through StepReward for the track's own transaction, while GetReward collects
 * it directly; an unset reward grants nothing either way.
 */
#pragma once
// A progress step that grants a reward definition.
#include "economy/popups/ProgressRewardElementBase.h"

#include <memory>

class ProgressRewardElement : public ProgressRewardElementBase {
    ENGINE_TYPE(ProgressRewardElement, ProgressRewardElementBase)
public:
    std::shared_ptr<RewardSO> reward;

    void GetReward() override;
    RewardSO* StepReward() const override { return reward.get(); }

    static void Reflect(engine::Reflector<ProgressRewardElement>& r);
};
