#pragma once
// One active mission: a counter towards a target. Reaching the target marks
// it complete (OnCompleted once); its reward is claimed from the missions
// screen. Every change is announced, and the manager saves the set.
#include "core/utils/Event.h"

#include <cstdint>
#include <memory>
#include <string>

class DailyMissionSettings;

class DailyMissionBase {
public:
    Event<DailyMissionBase*> OnCompleted;
    Event<DailyMissionBase*> OnRewardClaimed;
    Event<DailyMissionBase*> OnMissionProgressChanged;

    int32_t CurrentValue() const { return currentValue; }
    /// Stores `value` (no upper clamp); reaching the target completes the mission once.
    void SetCurrentValue(int32_t value);
    int32_t TargetValue() const { return targetValue; }
    bool IsCompleted() const { return isCompleted; }
    const std::shared_ptr<DailyMissionSettings>& MissionSettings() const { return missionSettings; }
    /// The kind's key, kept even when its settings left the catalogue.
    const std::string& Type() const { return type; }
    /// current / target (0 for a target of 0).
    float CurrentProgress() const;
    /// "3/5".
    std::string CurrentProgressText() const;
    std::string ToString() const;

    /// Current 0, the given target, not complete.
    void StartMission(int32_t target);
    /// Adds `value` unless the mission is complete.
    void AddValue(int32_t value);
    /// Completes it without the completion event, progress at the target.
    void SkipMission();
    /// Grants the kind's reward, then OnRewardClaimed.
    void ClaimRewardMission();
    void ApplySettings(std::shared_ptr<DailyMissionSettings> settings);

    /// For loading a saved mission.
    void Restore(std::string typeKey, int32_t current, int32_t target, bool completed) {
        type = std::move(typeKey);
        currentValue = current;
        targetValue = target;
        isCompleted = completed;
    }

private:
    int32_t currentValue = 0;
    int32_t targetValue = 0;
    bool isCompleted = false;
    std::string type;
    std::shared_ptr<DailyMissionSettings> missionSettings;
};
