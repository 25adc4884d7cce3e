#pragma once
// The screen after a won level. Its fatality objects are on exactly when the
// level ended with the finishing sequence played to its end (a Perfect grade).
#include "core/utils/SceneObjectsSwitcher.h"
#include "levels/results/FinishScreenBase.h"

class FinishWinScreen : public FinishScreenBase {
    ENGINE_TYPE(FinishWinScreen, FinishScreenBase)
public:
    SceneObjectsSwitcher _fatalitySwitcher;

    bool Show() override;
    bool Hide(const ScreenBaseHideInfo* data) override;

    /// Whether the current level's finishing sequence reached its end. Until
    /// the match-finish controller reports it, the match finish tells the
    /// screen through SetFatalityCompleted before the screen is shown; the
    /// flag is spent by the next hide.
    virtual bool IsFatalityCompleted() const { return _isFatalityCompleted; }
    void SetFatalityCompleted(bool value) { _isFatalityCompleted = value; }

    static void Reflect(engine::Reflector<FinishWinScreen>& r);

private:
    bool _isFatalityCompleted = false;
};
