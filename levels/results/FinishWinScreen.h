#pragma once
// The screen after a won level. Its fatality objects are on exactly when the
// level ended with the finishing sequence played to its end (a Perfect grade).
// It shows what the level paid and flies those coins (and keys) from its
// reward spot into the universal screen's counters. When the level's type
// has advert coins, it offers the choice: keep the coins (already paid) or
// watch an advert for the larger sum (the difference is paid then, once).
#include "core/utils/SceneObjectsSwitcher.h"
#include "levels/results/FinishScreenBase.h"

#include "core/utils/Event.h"

#include <memory>

namespace engine {
class Text;
class Transform;
} // namespace engine
class RewardPopupChooseReward;
struct LevelPayment;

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
    /// Offer the advert's larger sum when the level's type has one.
    bool _offerAdvertCoins = true;

    bool Show() override;
    bool Hide(const ScreenBaseHideInfo* data) override;

    /// Whether the current level's match-finish controller played the
    /// finishing sequence to its end (false without a duel level).
    virtual bool IsFatalityCompleted() const;
    /// The choice shown over this screen, while it is up.
    RewardPopupChooseReward* Choice() const { return _choice; }

    static void Reflect(engine::Reflector<FinishWinScreen>& r);

private:
    void ShowPayment();
    void OfferChoice(const LevelPayment& payment);
    void CloseChoice();
    RewardPopupChooseReward* _choice = nullptr;
    EventToken _specialToken;
};
