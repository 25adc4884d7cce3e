#pragma once
// The back end when none is configured: up at once, never anything to show;
// a show asked for anyway reports true.
#include "services/ads/AdvertisementImplemantationBase.h"

class DummyAdvertisement : public AdvertisementImplemantationBase {
public:
    bool IsVideoReady() const override { return false; }
    bool IsInterstitialReady() const override { return false; }
    bool IsBannerReady() const override { return false; }
    void Initialize(const std::shared_ptr<AdvertisementSettingsBase>&, std::function<void()> callback) override {
        if (callback) callback();
    }
    void ShowVideo(ShowCallback callback) override {
        if (callback) callback(true);
    }
    void ShowInterstitial(ShowCallback callback) override {
        if (callback) callback(true);
    }
    void ShowBanner() override {}
    void HideBanner() override {}
    void LoadVideo() override {}
    void LoadInterstitial() override {}
    void LoadBanner() override {}
    void OnApplicationPause(bool) override {}
};
