#pragma once
// Keeps track of whether the banner is up, for screens that hide it for a
// while (the chest room) and show it again. A banner asked for while adverts
// are disabled comes up when they are enabled again.
#include "core/bootstrap/SingletonBehaviour.h"
#include "core/utils/Event.h"

class BannerController : public SingletonBehaviour<BannerController> {
    ENGINE_TYPE(BannerController, SingletonBehaviour<BannerController>)
public:
    /// Raised with the new state each time the banner comes up or goes down.
    EventSource<bool>& OnBannerActivityChanged() { return _onBannerActivityChanged; }

    void ShowBanner();
    void HideBanner();
    bool IsBannerEnabled() const { return bannerEnabled; }
    /// ShowBanner was asked for and HideBanner not since.
    bool IsBannerWanted() const { return _bannerWanted; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void AdvertisementManagerOnOnAdsDisablingChanged(bool disabled);

    Event<bool> _onBannerActivityChanged;
    bool bannerEnabled = false;
    bool _bannerWanted = false;
};
