#pragma once
// The ad-mediation SDK as the game sees it: a key and an initialization,
// interstitial and rewarded ad units that load, report readiness and show,
// banners, the mediation debugger, and the events of each ad format.
// Reached through MediationSdk::Get(); OfflineMediationSdk is the stand-in.
// Every event is raised on the main thread, inside the engine's frame.
//
// Ad unit ids are the designer's strings; an id the SDK has never heard of
// simply never loads.
#include "engine/core/Signal.h"
#include "engine/math/Color.h"
#include "engine/mobile/MediationAdInfo.h"
#include "engine/mobile/MediationBannerPosition.h"

#include <string>

namespace engine {

class IMediationSdk {
public:
    /// (ad unit id, advert)
    using AdSignal = Signal<const std::string&, const MediationAdInfo&>;
    /// (ad unit id, error)
    using LoadFailedSignal = Signal<const std::string&, const MediationErrorInfo&>;
    /// (ad unit id, error, advert)
    using DisplayFailedSignal = Signal<const std::string&, const MediationErrorInfo&, const MediationAdInfo&>;
    /// (ad unit id, reward, advert)
    using RewardSignal = Signal<const std::string&, const MediationReward&, const MediationAdInfo&>;

    struct InterstitialEvents {
        AdSignal OnAdLoaded;
        LoadFailedSignal OnAdLoadFailed;
        AdSignal OnAdDisplayed;
        DisplayFailedSignal OnAdDisplayFailed;
        AdSignal OnAdClicked;
        AdSignal OnAdHidden;
    };
    struct RewardedEvents {
        AdSignal OnAdLoaded;
        LoadFailedSignal OnAdLoadFailed;
        AdSignal OnAdDisplayed;
        DisplayFailedSignal OnAdDisplayFailed;
        AdSignal OnAdClicked;
        AdSignal OnAdHidden;
        RewardSignal OnAdReceivedReward;
    };

    virtual ~IMediationSdk() = default;

    /// The key that identifies the game to the mediation service. The SDK
    /// never writes it to the log or to disk.
    virtual void SetSdkKey(std::string sdkKey) = 0;
    /// Starts the SDK; OnSdkInitialized follows when it is up (maybe never).
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;
    virtual Signal<const MediationSdkConfiguration&>& OnSdkInitialized() = 0;
    /// The SDK's own screen listing the mediated networks (development only).
    virtual void ShowMediationDebugger() = 0;

    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
    /// Shows a loaded interstitial; one that is not ready reports OnAdDisplayFailed.
    virtual void ShowInterstitial(const std::string& adUnitId, const std::string& placement = "") = 0;
    virtual InterstitialEvents& Interstitial() = 0;

    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId, const std::string& placement = "") = 0;
    virtual RewardedEvents& Rewarded() = 0;

    /// Makes a banner for the unit at `position` (hidden until ShowBanner);
    /// banners load and refresh by themselves.
    virtual void CreateBanner(const std::string& adUnitId, MediationBannerPosition position) = 0;
    /// The colour behind the banner, filling the screen's width.
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, Color color) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
};

} // namespace engine
