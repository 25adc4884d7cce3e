#pragma once
// A fill bar whose progress lives in the currency save file under
// `_progressKey`, beside its granted-steps count.
#include "economy/popups/ProgressBarController.h"

#include <string>

class SavedProgressBarController : public ProgressBarController {
    ENGINE_TYPE(SavedProgressBarController, ProgressBarController)
public:
    std::string _progressKey;

    int CurrentProgress() const override;
    void SetCurrentProgress(int value) override;
    /// Adds `steps` to the stored progress.
    void AddProgress(int steps) { SetCurrentProgress(CurrentProgress() + steps); }

    static void Reflect(engine::Reflector<SavedProgressBarController>& r);
};
