#pragma once
// An advert back end: what AdvertisementManager asks of the advert SDK.
// Result callbacks run on the main thread, at most once per show.
#include <functional>
#include <memory>

class AdvertisementSettingsBase;

class AdvertisementImplemantationBase {
public:
    /// true: the advert was shown (interstitial) or watched to the end (rewarded).
    using ShowCallback = std::function<void(bool)>;

    virtual ~AdvertisementImplemantationBase() = default;

    virtual bool IsVideoReady() const = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual bool IsBannerReady() const = 0;
    /// Starts the back end; `callback` runs once it reports that it is up.
    virtual void Initialize(const std::shared_ptr<AdvertisementSettingsBase>& settings, std::function<void()> callback) = 0;
    virtual void ShowVideo(ShowCallback callback) = 0;
    virtual void ShowInterstitial(ShowCallback callback) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void LoadVideo() = 0;
    virtual void LoadInterstitial() = 0;
    virtual void LoadBanner() = 0;
    virtual void OnApplicationPause(bool isPaused) = 0;
    /// Drops the result callbacks of shows still waiting (the manager gave
    /// up on them); a late result of those shows then reaches nobody.
    virtual void AbandonPendingShows() {}
};
