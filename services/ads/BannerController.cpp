/*
 * Keeps the wish for a banner apart from the banner being up, and raises the activity event only
 * when the latter changes. Requests go through AdvertisementManager, whose disabling event, heard
 * between OnEnable and OnDisable, clears the state or brings back a banner still wanted.
 */
#include "services/ads/BannerController.h"

#include "services/ads/AdvertisementManager.h"

#include "engine/data/Reflect.h"

ENGINE_REGISTER(BannerController)

void BannerController::OnEnable() {
    AdvertisementManager::Instance()->OnAdsDisablingChanged().Add(
        this, &BannerController::AdvertisementManagerOnOnAdsDisablingChanged);
}

void BannerController::OnDisable() {
    if (AdvertisementManager::HasInstance())
        AdvertisementManager::Instance()->OnAdsDisablingChanged().Remove(
            this, &BannerController::AdvertisementManagerOnOnAdsDisablingChanged);
}

void BannerController::ShowBanner() {
    // Set before the manager can refuse, so a request made while adverts are disabled is
    // remembered and retried when they are enabled.
    _bannerWanted = true;
    if (bannerEnabled) return;
    if (!AdvertisementManager::Instance()->ShowBanner("")) return;
    bannerEnabled = true;
    _onBannerActivityChanged.Invoke(true);
}

void BannerController::HideBanner() {
    _bannerWanted = false;
    if (!bannerEnabled) return;
    AdvertisementManager::Instance()->HideBanner();
    bannerEnabled = false;
    _onBannerActivityChanged.Invoke(false);
}

void BannerController::AdvertisementManagerOnOnAdsDisablingChanged(bool disabled) {
    if (disabled) {
        // The manager has taken the banner down already; keep the wish for later.
        if (!bannerEnabled) return;
        bannerEnabled = false;
        _onBannerActivityChanged.Invoke(false);
    } else if (_bannerWanted && !bannerEnabled) {
        ShowBanner();
    }
}
