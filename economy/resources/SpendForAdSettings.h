#pragma once
// Pays with a rewarded video: the payment is made when the video was watched
// to the reward.
#include "engine/core/TypeInfo.h"
#include "economy/resources/SpendSettingsBase.h"

class SpendForAdSettings : public SpendSettingsBase {
    ENGINE_TYPE(SpendForAdSettings, SpendSettingsBase)
public:
    std::string _placement = "free_reward_for_ad";
    std::string _text = "Free";

    std::string Text() const override { return _text; }
    /// Some network (carrier data or local) is reachable.
    bool CanSpend() const override;
    void TrySpend(std::function<void(bool)> callback) override;

    static void Reflect(engine::Reflector<SpendForAdSettings>& r);
};
