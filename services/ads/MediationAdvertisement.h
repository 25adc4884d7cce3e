#pragma once
// The advert back end over the ad-mediation SDK (engine::MediationSdk).
// Results of a show, first report wins:
//   interstitial: displayed -> true; hidden or failed to display -> false
//   rewarded:     reward received -> true; failed to display -> false;
//                 hidden without a reward -> false once the settings'
//                 grace has passed with no late reward
// A show asked for while one of its kind still waits reports false at once
// and leaves the waiting one alone. SDK events of other ad units are ignored.
#include "services/ads/AdvertisementImplemantationBase.h"
#include "services/ads/MediationSettings.h"

#include "engine/core/Routine.h"
#include "engine/mobile/IMediationSdk.h"

#include <memory>
#include <vector>

class MediationAdvertisement : public AdvertisementImplemantationBase {
public:
    ~MediationAdvertisement() override;

    bool IsVideoReady() const override;
    bool IsInterstitialReady() const override;
    bool IsBannerReady() const override { return true; }
    /// `settings` must be MediationSettings; anything else is an error and the back end stays down.
    void Initialize(const std::shared_ptr<AdvertisementSettingsBase>& settings, std::function<void()> callback) override;
    void ShowVideo(ShowCallback callback) override;
    void ShowInterstitial(ShowCallback callback) override;
    void ShowBanner() override;
    void HideBanner() override;
    void LoadVideo() override;
    void LoadInterstitial() override;
    void LoadBanner() override {}
    void OnApplicationPause(bool isPaused) override {}
    void AbandonPendingShows() override;

    bool IsVideoPending() const { return static_cast<bool>(_rewardedVideoCallback); }
    bool IsInterstitialPending() const { return static_cast<bool>(_interstitialCallback); }

private:
    void Subscribe();
    void Unsubscribe();
    void SdkOnInitialized();
    void ReportInterstitial(bool result);
    void ReportVideo(bool result);
    void RewardedOnHidden();
    void RewardedOnReward();
    void StopGrace();
    std::string InterstitialUnit() const;
    std::string RewardedUnit() const;
    std::string BannerUnit() const;

    ShowCallback _rewardedVideoCallback;
    ShowCallback _interstitialCallback;
    std::function<void()> _initializeCallback;
    std::weak_ptr<const MediationSettings> _mediationSettings;
    std::shared_ptr<engine::IMediationSdk> _sdk;
    std::vector<std::function<void()>> _unsubscribers;
    bool _rewardReceived = false;
    bool _rewardedHidden = false;
    engine::RoutineHandle _graceRoutine;
};
