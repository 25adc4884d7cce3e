#pragma once
// The advert rules of the game, designer data in
// data/Resources/Ads/AdvertisementManagerSettings.json:
//
//   {"type": "AdvertisementManagerSettings", "fields": {
//     "platformSettings": {"_android": "Ads/MediationSettings", "_ios": "Ads/MediationSettings"},
//     "timeBetweenAds": 30, "levelsCountToShowInters": 2, "startAdLockDuration": 30,
//     "showResultTimeout": 90}}
#include "services/ads/MultiPlatformAdvertisementSettings.h"

#include "engine/data/Asset.h"

class AdvertisementManagerSettings : public engine::Asset {
    ENGINE_TYPE(AdvertisementManagerSettings, engine::Asset)
public:
    /// The back end per platform; none: a DummyAdvertisement.
    MultiPlatformAdvertisementSettings platformSettings;
    /// Real seconds of the lock after every interstitial or rewarded video, 20 to 60.
    float timeBetweenAds = 30;
    /// Completed levels (bonus levels included) before the first interstitial, 1 to 5.
    int levelsCountToShowInters = 2;
    /// Real seconds of the lock from start-up, 0 to 60.
    float startAdLockDuration = 0;
    /// Real seconds a full-screen advert may go without a result before it
    /// ends as not watched and the game's sound comes back; 0 or less waits
    /// for ever. Longer than any advert: 60 to 120.
    float showResultTimeout = 90;
    /// The banner is shown once the back end is up (a screen layout must
    /// leave it room).
    bool showBannerOnStart = false;

    static void Reflect(engine::Reflector<AdvertisementManagerSettings>& r);
};
