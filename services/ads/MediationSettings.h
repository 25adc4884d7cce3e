#pragma once
// The ad-mediation SDK's settings: its key, the three ad units and the
// banner's place. Designer data, e.g. data/Resources/Ads/MediationSettings.json.
#include "services/ads/AdvertisementSettingsBase.h"

#include "engine/mobile/MediationBannerPosition.h"

#include <string>

class MediationSettings : public AdvertisementSettingsBase {
    ENGINE_TYPE(MediationSettings, AdvertisementSettingsBase)
public:
    /// Identifies the game to the mediation service. Lives only here: never
    /// in code, never in the log.
    std::string MediationSdkKey;
    std::string InterstitialAdUnitId;
    std::string RewardedAdUnitId;
    /// Empty: no banner.
    std::string BannerAdUnitId;
    engine::MediationBannerPosition BannerPosition = engine::MediationBannerPosition::BottomCenter;
    /// Real seconds a rewarded video closed without a reward still waits for
    /// a late reward before it counts as not watched (some networks grant the
    /// reward just after the close). 0.5 to 2.
    float RewardedRewardGraceSeconds = 1.0f;

    /// A MediationAdvertisement.
    std::shared_ptr<AdvertisementImplemantationBase> NewImplementation() const override;

    static void Reflect(engine::Reflector<MediationSettings>& r);
};
