#pragma once
// The screen after a won level. Its fatality objects are on exactly when the
// level ended with the finishing sequence played to its end (a Perfect grade).
// It shows what the level paid and flies those coins (and keys) from its
// reward spot into the universal screen's counters.
#include "core/utils/SceneObjectsSwitcher.h"
#include "levels/results/FinishScreenBase.h"

namespace engine {
class Text;
class Transform;
} // namespace engine

class FinishWinScreen : public FinishScreenBase {
    ENGINE_TYPE(FinishWinScreen, FinishScreenBase)
public:
    SceneObjectsSwitcher _fatalitySwitcher;
    /// Where the paid coins and keys take off; optional.
    engine::Transform* _rewardSpot = nullptr;
    /// Shows what was paid ("+60"); optional.
    engine::Text* _rewardText = nullptr;
    /// Real seconds from the show to the take-off (the screen's own show animation first).
    float _rewardFlyDelay = 0.4f;

    bool Show() override;
    bool Hide(const ScreenBaseHideInfo* data) override;

    /// Whether the current level's match-finish controller played the
    /// finishing sequence to its end (false without a duel level).
    virtual bool IsFatalityCompleted() const;

    static void Reflect(engine::Reflector<FinishWinScreen>& r);

private:
    void ShowPayment();
};
