#pragma once
// A track of steps (one element each) whose rewards are granted as the
// progress passes them. The subclass stores the progress; this class stores
// how many steps were granted, in the same save as the grants (the currency
// file, key `_grantedStepsKey`), so a quit or a kill during the fill neither
// loses a step nor grants one twice: the next refresh grants what is left.
//
//   track->Create();            // once shown: the look of what is stored
//   track->SetCurrentProgress(3);
//   track->RefreshProgress();   // animates, then grants steps 2.. in order
//
// Progress past the last step counts as the last step. A track without
// elements is an error (logged once), not a division by zero.
#include "core/utils/Event.h"

#include "engine/core/Component.h"
#include "engine/data/Reflect.h"

#include <functional>
#include <string>
#include <vector>

class ProgressRewardElementBase;

class ProgressController : public engine::Component {
    ENGINE_TYPE(ProgressController, engine::Component)
public:
    /// The track was completed (after the grants).
    Event<> OnProgressReached;

    std::vector<ProgressRewardElementBase*> progressRewardElementBases;
    bool shouldResetProgressAfterComplete = false;
    bool shouldRefreshProgressAfterComplete = false;
    /// The track counts as complete one step early; the last step shows completed without a reward.
    bool shouldUseFakeProgress = false;
    /// Key of the granted-steps count in the currency save file; required for grants.
    std::string _grantedStepsKey;
    /// The progress already shown and granted (stored under _grantedStepsKey).
    int lastProgressValue = 0;

    virtual int CurrentProgress() const = 0;
    virtual void SetCurrentProgress(int value) = 0;

    /// Reads the granted count and shows the stored state.
    void Create();
    /// Animates towards the stored progress, then grants the steps passed since the last grant.
    void RefreshProgress();
    void ResetProgress();
    void ForceResetProgress();
    bool IsProgressCompleted() const;
    int StepsCount() const { return static_cast<int>(progressRewardElementBases.size()); }
    /// The granted-steps count on disk (0 when none is stored).
    int StoredGrantedSteps() const;

    static void Reflect(engine::Reflector<ProgressController>& r);

protected:
    /// Shows the move to `nextProgressValue` (a fraction of the track), then runs `applyCallback`.
    virtual void ApplyNextValue(float nextProgressValue, std::function<void()> applyCallback);
    /// Shows `value` steps at once.
    virtual void ApplyProgress(float value) {}
    /// Steps, with an error when there are none.
    bool HasSteps() const;

private:
    void RefreshElements(int value);
    /// Grants steps [from, to) and stores `to` with them; false (nothing granted) when the write failed.
    bool GrantSteps(int from, int to);
    void Step(int progress);
    mutable bool _reportedNoSteps = false;
};
