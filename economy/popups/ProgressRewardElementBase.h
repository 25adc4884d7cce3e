#pragma once
// One step of a progress track: its completed look, and what completing it grants.
#include "core/utils/SceneObjectsSwitcher.h"

#include "engine/core/Component.h"
#include "engine/data/Reflect.h"

class RewardSO;

class ProgressRewardElementBase : public engine::Component {
    ENGINE_TYPE(ProgressRewardElementBase, engine::Component)
public:
    SceneObjectsSwitcher completeSwitcher;

    /// Grants the step's reward (nothing here).
    virtual void GetReward() {}
    /// The reward the track grants for this step, in one save with its count;
    /// none: the track calls GetReward instead.
    virtual RewardSO* StepReward() const { return nullptr; }

    void Complete(bool shouldGetReward);
    void UnComplete() { SetUncompleted(); }
    void SetCompleted() { SwitchCompletion(true); }
    void SetUncompleted() { SwitchCompletion(false); }
    void SwitchCompletion(bool completed) { completeSwitcher.SwitchActivity(completed); }
    /// Both sides of the switcher on.
    void ResetCompleted() { completeSwitcher.SwitchFullActivity(true); }
    bool IsShownCompleted() const { return completeSwitcher.IsActive().value_or(false); }

    static void Reflect(engine::Reflector<ProgressRewardElementBase>& r);
};
