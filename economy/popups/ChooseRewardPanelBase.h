#pragma once
// A choice of two rewards: the special one for a rewarded advert, the
// default one without. Show arms both buttons; the first claim disarms both,
// so a player never gets the special reward and the default one. An advert
// still running when the default is tapped grants nothing when it ends.
//
//   panel->Show(bigCoins, levelCoins);
//   panel->OnRewardClaimed.Add(this, [this](bool special) { ... });
#include "core/utils/Event.h"

#include "engine/core/Component.h"
#include "engine/data/Reflect.h"

#include <memory>
#include <string>

class ClaimRewardButton;
class RewardSO;

class ChooseRewardPanelBase : public engine::Component {
    ENGINE_TYPE(ChooseRewardPanelBase, engine::Component)
public:
    static constexpr const char* AdPlacement = "choose_reward";

    Event<> OnDefaultClaimed;
    Event<> OnSpecialClaimed;
    /// Either reward was granted; true for the special one.
    Event<bool> OnRewardClaimed;

    ClaimRewardButton* specialClaim = nullptr;
    /// Optional: without it the default side is absent.
    ClaimRewardButton* defaultClaim = nullptr;
    /// Captions, or formats of the reward's text form ("{0}") with isFormat*.
    std::string specialText;
    std::string defaultText;
    bool isFormatSpecial = false;
    bool isFormatDefault = false;

    void OnDestroy() override;

    virtual void Show(std::shared_ptr<RewardSO> special, std::shared_ptr<RewardSO> defaultReward);
    /// Grants the special or the default reward and raises OnRewardClaimed.
    virtual void ConfirmReward(bool isSpecial);
    /// Disarms the special button, and the default one when asked.
    void UnSubscribeFromButtons(bool unsubscribeDefault);
    /// Taps the button in code, then disarms both.
    void SimulateSpecialClick();
    void SimulateDefaultClick();
    /// The special side's tap: asks for the advert (nothing while one runs or after a claim).
    void RequestSpecial();
    /// The default side's tap.
    void ClaimDefault();

    std::string GetSpecialText(const std::string& value) const;
    std::string GetDefaultText(const std::string& value) const;

    const std::shared_ptr<RewardSO>& SpecialReward() const { return specialReward; }
    const std::shared_ptr<RewardSO>& DefaultReward() const { return defaultReward; }
    /// Whether a reward was claimed since the last Show.
    bool IsClaimed() const { return _arming && _arming->claimed; }
    bool IsAdvertPending() const { return _arming && _arming->advertPending; }

    static void Reflect(engine::Reflector<ChooseRewardPanelBase>& r);

protected:
    std::shared_ptr<RewardSO> specialReward;
    std::shared_ptr<RewardSO> defaultReward;

private:
    /// One Show's state: outlives the panel for an advert that ends after it.
    struct Arming {
        bool claimed = false;
        bool advertPending = false;
    };
    std::shared_ptr<Arming> _arming;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
