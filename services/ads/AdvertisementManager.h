#pragma once
// The one place the game asks for adverts, and the owner of their rules.
//
//   // a result screen's button
//   AdvertisementManager::Instance()->ShowInterstitial(StringUtils::ToSnakeCase("FinishWinScreen"));
//   // anything paid by an advert
//   AdvertisementManager::Instance()->ShowVideo([this](bool watched) {
//       if (watched) _reward->Collect();
//   }, "get_money");
//
// Interstitials need `levelsCountToShowInters` completed levels, no lock
// running and adverts not disabled; rewarded videos need only a network and
// a loaded video. Every interstitial or rewarded video locks interstitials
// for `timeBetweenAds` real seconds after it; a lock also runs from start-up.
// While a full-screen advert plays the game's sound is paused. One advert
// plays at a time: a show asked for meanwhile reports false at once. A show
// without a result within `showResultTimeout` real seconds ends as not
// watched. Back-end loads are polled every 5 real seconds.
//
// The rules are designer data (AdvertisementManagerSettings, default asset
// Ads/AdvertisementManagerSettings); the back end comes from the settings of
// the running platform, else a DummyAdvertisement.
#include "core/bootstrap/SingletonBehaviour.h"
#include "core/time/UnscaledTimer.h"
#include "core/utils/Event.h"
#include "services/ads/AdType.h"
#include "services/ads/AdvertisementImplemantationBase.h"
#include "services/ads/AdvertisementManagerSettings.h"

#include "engine/core/Routine.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

class AdvertisementManager : public SingletonBehaviour<AdvertisementManager> {
    ENGINE_TYPE(AdvertisementManager, SingletonBehaviour<AdvertisementManager>)
public:
    using ShowCallback = std::function<void(bool)>;

    static constexpr const char* IsAdsDisabledKey = "is_ads_disabled";
    static constexpr const char* DefaultSettingsPath = "Ads/AdvertisementManagerSettings";
    /// Real seconds between two asks of the back end whether an advert is loaded.
    static constexpr float ReloadPollSeconds = 5;

    AdvertisementManager();
    ~AdvertisementManager() override;

    /// Raised on each write of IsAdsDisabled, with the new value.
    EventSource<bool>& OnAdsDisablingChanged() { return _onAdsDisablingChanged; }
    /// Raised once, when the back end reports that it is up.
    EventSource<>& OnInitialized() { return _onInitialized; }

    /// Picks the back end, starts it, and starts the start-up lock.
    void Initialize() override;

    // ---- state
    /// Stored ("is_ads_disabled" in the default save file, false by default).
    bool IsAdsDisabled() const;
    /// Stores the value; true hides the banner; raises OnAdsDisablingChanged.
    void SetIsAdsDisabled(bool value);
    /// Completed levels, bonus levels included.
    virtual int CompletedLevelsCount() const;
    /// The device reports some network.
    bool HasInternet() const;
    /// No lock running and adverts not disabled.
    bool CanShowAd() const;
    bool IsLocked() const;
    bool IsInitialized() const { return _initialized; }
    /// A full-screen advert is waiting for its result.
    bool IsShowing() const { return _pendingShow.has_value(); }
    /// This manager has paused the game's sound for an advert.
    bool IsGameSoundPaused() const { return _gameSoundPaused; }
    AdvertisementImplemantationBase* CurrentAdvertisement() const { return currentAdvertisement.get(); }
    /// Sets the back end before Initialize (tests, platform builds); settings
    /// of the running platform still take precedence.
    void SetCurrentAdvertisement(std::shared_ptr<AdvertisementImplemantationBase> advertisement) {
        currentAdvertisement = std::move(advertisement);
    }
    const AdvertisementManagerSettings& Settings() const;
    /// Full-screen adverts that reached the back end's show, by type, and banner shows.
    int ShownCount(AdType type) const;
    /// Of those, the ones reported as shown or watched.
    int WatchedCount(AdType type) const;

    // ---- requests
    /// showCallback(true) means the reward may be granted; it is called
    /// exactly once, maybe at once.
    virtual void ShowVideo(ShowCallback showCallback, const std::string& placement);
    virtual void ShowInterstitial(const std::string& placement);
    /// The same; `onFinished` is told once whether an interstitial was shown
    /// (false at once when none is).
    void ShowInterstitial(const std::string& placement, ShowCallback onFinished);
    /// False when adverts are disabled.
    virtual bool ShowBanner(const std::string& placement);
    virtual void HideBanner();
    /// Hooks for a "no video" and a "no internet" popup; empty in this game.
    virtual void ShowNoVideo() {}
    virtual void ShowNoInternet() {}
    /// Send "video_ads_started" and "video_ads_watch".
    virtual void AdShowStarted(AdType adType, const std::string& placement);
    virtual void AdShowed(AdType adType, const std::string& placement, bool isSuccess);

    /// Locks interstitials for `time` real seconds (replacing a running lock).
    void AddAdLocker(float time);
    /// For timeBetweenAds.
    void AddAdLocker();
    /// Asks the back end to load when nothing is loaded, and polls again in 5 s.
    void TryLoadInterstitial();
    void TryLoadVideo();
    /// Asks for a banner once, when none is ready.
    void TryLoadBanner();

    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    /// The rules; none: the default asset, loaded by Initialize.
    std::shared_ptr<AdvertisementManagerSettings> _settings;

    static void Reflect(engine::Reflector<AdvertisementManager>& r);

private:
    struct PendingShow {
        uint64_t id = 0;
        AdType type = AdType::None;
        std::string placement;
        ShowCallback callback;
        engine::RoutineHandle timeout;
    };

    void BackEndOnInitialized();
    void BeginShow(AdType type, const std::string& placement, ShowCallback callback);
    void FinishShow(uint64_t id, bool isSuccess);
    void ShowTimedOut(uint64_t id);
    void PauseGameSound();
    void ResumeGameSound();
    void Poll(std::unique_ptr<CustomUpdate::UnscaledTimer>& timer, void (AdvertisementManager::*again)());

    Event<bool> _onAdsDisablingChanged;
    Event<> _onInitialized;
    std::shared_ptr<AdvertisementImplemantationBase> currentAdvertisement;
    std::unique_ptr<CustomUpdate::UnscaledTimer> adLockerTimer;
    std::unique_ptr<CustomUpdate::UnscaledTimer> interstitialLoadTimer;
    std::unique_ptr<CustomUpdate::UnscaledTimer> rewardedVideoLoadTimer;
    std::optional<PendingShow> _pendingShow;
    uint64_t _lastShowId = 0;
    bool _initialized = false;
    bool _gameSoundPaused = false;
    bool _bannerLoadAsked = false;
    std::map<AdType, int> _shown;
    std::map<AdType, int> _watched;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
