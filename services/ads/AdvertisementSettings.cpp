/*
 * Registers the advert settings assets with the engine, binds their fields to the names used in
 * data, and creates the back end. The manager's settings refer to one settings asset per platform,
 * and that asset builds its back end on demand through NewImplementation.
 */
#include "services/ads/AdvertisementManagerSettings.h"
#include "services/ads/AdvertisementSettingsBase.h"
#include "services/ads/MediationAdvertisement.h"
#include "services/ads/MediationSettings.h"

#include "engine/data/Reflect.h"
#include "engine/render/FieldCodecs.h"

ENGINE_REGISTER(AdvertisementSettingsBase)
ENGINE_REGISTER(MediationSettings)
ENGINE_REGISTER(AdvertisementManagerSettings)

void AdvertisementSettingsBase::Reflect(engine::Reflector<AdvertisementSettingsBase>& r) {
    r.Field("UseDebug", &AdvertisementSettingsBase::UseDebug)
        .Field("BannerBackgroundColor", &AdvertisementSettingsBase::BannerBackgroundColor);
}

// The asset keeps a strong reference, so the back end lives at least as long as the asset and
// carries its state into a later Initialize.
std::shared_ptr<AdvertisementImplemantationBase> AdvertisementSettingsBase::Implementation() {
    if (!_implementation) _implementation = NewImplementation();
    return _implementation;
}

void MediationSettings::Reflect(engine::Reflector<MediationSettings>& r) {
    r.Field("MediationSdkKey", &MediationSettings::MediationSdkKey)
        .Field("InterstitialAdUnitId", &MediationSettings::InterstitialAdUnitId)
        .Field("RewardedAdUnitId", &MediationSettings::RewardedAdUnitId)
        .Field("BannerAdUnitId", &MediationSettings::BannerAdUnitId)
        .Field("BannerPosition", &MediationSettings::BannerPosition)
        .Field("RewardedRewardGraceSeconds", &MediationSettings::RewardedRewardGraceSeconds);
}

// The new object knows no settings yet. It gets them in Initialize and holds them weakly, so asset
// and back end do not keep each other alive.
std::shared_ptr<AdvertisementImplemantationBase> MediationSettings::NewImplementation() const {
    return std::make_shared<MediationAdvertisement>();
}

void AdvertisementManagerSettings::Reflect(engine::Reflector<AdvertisementManagerSettings>& r) {
    // These strings are the keys in the JSON asset; a renamed key no longer matches existing data.
    r.Field("platformSettings", &AdvertisementManagerSettings::platformSettings)
        .Field("timeBetweenAds", &AdvertisementManagerSettings::timeBetweenAds)
        .Field("levelsCountToShowInters", &AdvertisementManagerSettings::levelsCountToShowInters)
        .Field("startAdLockDuration", &AdvertisementManagerSettings::startAdLockDuration)
        .Field("showResultTimeout", &AdvertisementManagerSettings::showResultTimeout)
        .Field("showBannerOnStart", &AdvertisementManagerSettings::showBannerOnStart);
}
