/*
 * Moves a track of reward steps from the last granted step to the stored progress. RefreshProgress
 * redraws the granted state, then hands ApplyNextValue a target fraction and a callback; the base
 * runs the callback at once, the bar after a delay and a tween. That callback, Step, pays the
 * passed steps, saves the new count with them, and only then marks the elements and moves
 * lastProgressValue. Create has to run before the first refresh: it loads lastProgressValue, and
 * starting from 0 would pay old steps again.
 */
#include "economy/popups/ProgressBarController.h"
#include "economy/popups/ProgressController.h"
#include "economy/popups/ProgressRewardElement.h"
#include "economy/popups/ProgressRewardElementBase.h"
#include "economy/popups/SavedProgressBarController.h"

#include "core/time/DelayManager.h"
#include "economy/resources/CurrencyAccount.h"
#include "economy/resources/CurrencySource.h"
#include "economy/resources/CurrencyTransaction.h"
#include "economy/resources/RewardSO.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/UiImage.h"

#include <algorithm>

ENGINE_REGISTER(ProgressController)
ENGINE_REGISTER(ProgressBarController)
ENGINE_REGISTER(SavedProgressBarController)
ENGINE_REGISTER(ProgressRewardElementBase)
ENGINE_REGISTER(ProgressRewardElement)

// ---------------------------------------------------------------- elements

void ProgressRewardElementBase::Reflect(engine::Reflector<ProgressRewardElementBase>& r) {
    r.Field("completeSwitcher", &ProgressRewardElementBase::completeSwitcher);
}

// The look changes before the reward is collected. ProgressController does not come through here:
// it pays in GrantSteps and switches the look in Step, after the save.
void ProgressRewardElementBase::Complete(bool shouldGetReward) {
    SetCompleted();
    if (shouldGetReward) GetReward();
}

void ProgressRewardElement::Reflect(engine::Reflector<ProgressRewardElement>& r) { r.Field("reward", &ProgressRewardElement::reward); }

void ProgressRewardElement::GetReward() {
    if (reward) reward->Collect();
}

// ---------------------------------------------------------------- ProgressController

void ProgressController::Reflect(engine::Reflector<ProgressController>& r) {
    r.Field("progressRewardElementBases", &ProgressController::progressRewardElementBases)
        .Field("shouldResetProgressAfterComplete", &ProgressController::shouldResetProgressAfterComplete)
        .Field("shouldRefreshProgressAfterComplete", &ProgressController::shouldRefreshProgressAfterComplete)
        .Field("shouldUseFakeProgress", &ProgressController::shouldUseFakeProgress)
        .Field("_grantedStepsKey", &ProgressController::_grantedStepsKey);
}

bool ProgressController::HasSteps() const {
    if (!progressRewardElementBases.empty()) return true;
    if (!_reportedNoSteps) {
        _reportedNoSteps = true;
        engine::Log::Error(GetSceneObject()->GetName() + ": ProgressController.progressRewardElementBases is empty; the track has no steps");
    }
    return false;
}

int ProgressController::StoredGrantedSteps() const {
    if (_grantedStepsKey.empty()) return 0;
    return std::max(0, engine::SaveStore::Load(_grantedStepsKey, 0, CurrencyAccount::SaveFilePath));
}

// With 4 steps the track completes at progress 4, or already at 3 when shouldUseFakeProgress is
// set.
bool ProgressController::IsProgressCompleted() const {
    const int n = StepsCount();
    const int p = CurrentProgress();
    return shouldUseFakeProgress ? p + 1 >= n : p >= n;
}

void ProgressController::RefreshElements(int value) {
    const int n = StepsCount();
    ApplyProgress(static_cast<float>(lastProgressValue));
    // At 3 of 4 steps the fake look lights the fourth element too, although the fill stays at
    // 0.75.
    const bool allFake = shouldUseFakeProgress && n == value + 1;
    for (int i = 0; i < n; ++i)
        if (ProgressRewardElementBase* e = progressRewardElementBases[static_cast<size_t>(i)]; engine::Object::IsAlive(e))
            e->SwitchCompletion(i < value || allFake);
}

void ProgressController::Create() {
    if (!HasSteps()) return;
    // The smallest of the three wins: a granted count of 2 with progress 3 on 4 steps starts at 2,
    // so the next refresh still pays the third step. Nothing is granted here.
    lastProgressValue = std::min({StoredGrantedSteps(), StepsCount(), std::max(0, CurrentProgress())});
    // A completed track resets only once its steps were all granted.
    if (IsProgressCompleted() && shouldResetProgressAfterComplete && lastProgressValue >= std::min(CurrentProgress(), StepsCount())) {
        ForceResetProgress();
        return;
    }
    RefreshElements(lastProgressValue);
}

void ProgressController::RefreshProgress() {
    if (!HasSteps()) return;
    const int n = StepsCount();
    RefreshElements(lastProgressValue);
    const int stored = CurrentProgress();
    if (stored < 0) {
        engine::Log::Error(GetSceneObject()->GetName() + ": negative progress " + std::to_string(stored) + " is ignored");
        return;
    }
    // Past the last step is the last step: each step is still granted once.
    const int p = std::min(stored, n);
    // With 1 step granted and 3 of 4 stored, the fill heads for 0.75 and Step(3) then pays indexes
    // 1 and 2.
    ApplyNextValue(static_cast<float>(p) / static_cast<float>(n), [this, p] { Step(p); });
}

void ProgressController::Step(int p) {
    const int n = StepsCount();
    const int from = std::clamp(lastProgressValue, 0, n);
    if (p > from) {
        // A failed grant leaves lastProgressValue and the looks as they were and skips the
        // completion check, so the next refresh starts from the same step.
        if (!GrantSteps(from, p)) return;
        for (int i = from; i < p; ++i)
            if (auto* e = progressRewardElementBases[static_cast<size_t>(i)]; engine::Object::IsAlive(e)) e->SetCompleted();
        lastProgressValue = p;
    }
    // Here p is n - 1, the index of the last element, so the access stays in range.
    if (shouldUseFakeProgress && n == p + 1)
        if (auto* e = progressRewardElementBases[static_cast<size_t>(p)]; engine::Object::IsAlive(e)) e->SetCompleted();
    if (IsProgressCompleted()) {
        // Listeners run before the reset and still see the completed progress. Refreshing a
        // complete track that was not reset raises this again, with nothing left to grant.
        OnProgressReached.Invoke();
        if (shouldResetProgressAfterComplete) ResetProgress();
    }
}

bool ProgressController::GrantSteps(int from, int to) {
    CurrencySource source(CurrencySource::Progress);
    if (_grantedStepsKey.empty()) {
        engine::Log::Error(GetSceneObject()->GetName() + ": ProgressController._grantedStepsKey is not set; its steps grant nothing");
        return false;
    }
    CurrencyTransaction pay;
    std::vector<ProgressRewardElementBase*> collectSeparately;
    for (int i = from; i < to; ++i) {
        ProgressRewardElementBase* e = progressRewardElementBases[static_cast<size_t>(i)];
        // A destroyed element is skipped, yet its step counts as granted, because the stored count
        // moves to `to` regardless.
        if (!engine::Object::IsAlive(e)) continue;
        RewardSO* reward = e->StepReward();
        if (!reward) collectSeparately.push_back(e);
        else if (!reward->AddToTransaction(pay)) reward->Collect(); // a skin: owning it twice is owning it once
    }
    for (ProgressRewardElementBase* e : collectSeparately) e->GetReward();
    // The count joins the commit of the rewards gathered in `pay`, so neither is stored without
    // the other.
    pay.SetKey(_grantedStepsKey, to);
    if (!pay.Commit()) {
        engine::Log::Error(GetSceneObject()->GetName() + ": the rewards of steps " + std::to_string(from) + ".." +
                           std::to_string(to - 1) + " could not be saved; they are granted at the next refresh");
        return false;
    }
    return true;
}

void ProgressController::ResetProgress() {
    // The progress first: a kill between the two writes leaves a count above
    // the progress, which Create lowers; the other order would grant every step again.
    SetCurrentProgress(0);
    if (!_grantedStepsKey.empty()) engine::SaveStore::Save(_grantedStepsKey, 0, CurrencyAccount::SaveFilePath);
    lastProgressValue = 0;
    // Without this refresh the elements keep their completed look after a reset;
    // ForceResetProgress is the variant that redraws them itself.
    if (shouldRefreshProgressAfterComplete) RefreshProgress();
}

void ProgressController::ForceResetProgress() {
    ResetProgress();
    RefreshElements(lastProgressValue);
}

// With no animation the callback runs inside the call, so RefreshProgress has finished granting
// when it returns.
void ProgressController::ApplyNextValue(float, std::function<void()> applyCallback) {
    if (applyCallback) applyCallback();
}

// ---------------------------------------------------------------- ProgressBarController

void ProgressBarController::Reflect(engine::Reflector<ProgressBarController>& r) {
    r.Field("resultProgress", &ProgressBarController::resultProgress)
        .Field("fillDelay", &ProgressBarController::fillDelay)
        .Field("fillDuration", &ProgressBarController::fillDuration);
}

// The flag is cleared first: delayed callbacks hold their own copy of it and return before
// touching this object.
void ProgressBarController::OnDestroy() {
    *_alive = false;
    Stop();
}

float ProgressBarController::Fill() const { return engine::Object::IsAlive(resultProgress) ? resultProgress->GetFillAmount() : 0; }

void ProgressBarController::Stop() {
    _tween.Kill();
    _tween = {};
    if (DelayManager::HasInstance()) DelayManager::Instance()->StopExecuter(_delay);
    _delay = {};
}

void ProgressBarController::ApplyProgress(float value) {
    if (!HasSteps() || !engine::Object::IsAlive(resultProgress)) return;
    resultProgress->SetFillAmount(std::clamp(value / static_cast<float>(StepsCount()), 0.0f, 1.0f));
}

void ProgressBarController::ApplyNextValue(float nextProgressValue, std::function<void()> applyCallback) {
    // A new refresh replaces one still waiting or filling and drops its callback. No step is lost:
    // lastProgressValue has not moved, so the new Step starts from the same place.
    Stop();
    std::shared_ptr<bool> alive = _alive;
    _delay = DelayManager::Instance()->ExecuteInTime(fillDelay, [this, alive, nextProgressValue, applyCallback] {
        if (!*alive) return;
        // Cleared before the callback, which can come back here through ResetProgress and
        // RefreshProgress and store a new handle; clearing afterwards would lose it.
        _delay = {};
        // A missing image or a zero duration skips the tween but still runs the callback, so
        // grants do not depend on the drawing.
        if (!engine::Object::IsAlive(resultProgress) || fillDuration <= 0) {
            if (engine::Object::IsAlive(resultProgress)) resultProgress->SetFillAmount(nextProgressValue);
            if (applyCallback) applyCallback();
            return;
        }
        _tween = engine::Tween::To([this] { return Fill(); },
                                   [this](float v) {
                                       if (engine::Object::IsAlive(resultProgress)) resultProgress->SetFillAmount(v);
                                   },
                                   nextProgressValue, fillDuration)
                     .OnComplete([this, alive, applyCallback] {
                         if (!*alive) return;
                         _tween = {};
                         if (applyCallback) applyCallback();
                     });
    });
}

// ---------------------------------------------------------------- SavedProgressBarController

void SavedProgressBarController::Reflect(engine::Reflector<SavedProgressBarController>& r) {
    r.Field("_progressKey", &SavedProgressBarController::_progressKey);
}

// An empty key reads as progress 0, so such a track passes no steps.
int SavedProgressBarController::CurrentProgress() const {
    if (_progressKey.empty()) return 0;
    return engine::SaveStore::Load(_progressKey, 0, CurrencyAccount::SaveFilePath);
}

void SavedProgressBarController::SetCurrentProgress(int value) {
    if (_progressKey.empty()) {
        engine::Log::Error(GetSceneObject()->GetName() + ": SavedProgressBarController._progressKey is not set; progress is not kept");
        return;
    }
    // Progress shares the currency file with the granted count but is written separately, hence
    // the fixed order of writes in ResetProgress.
    engine::SaveStore::Save(_progressKey, value, CurrencyAccount::SaveFilePath);
}
