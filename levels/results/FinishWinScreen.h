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

    /// Whether the current level's match-finish controller played the
    /// finishing sequence to its end (false without a duel level).
    virtual bool IsFatalityCompleted() const;

    static void Reflect(engine::Reflector<FinishWinScreen>& r);
};
