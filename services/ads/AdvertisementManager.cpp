/*
 * Decides when adverts may be shown and carries each full-screen show from request to result, on
 * top of a replaceable back end. Initialize picks the back end and starts it; once that is up,
 * loading begins and timers keep asking for new interstitials and videos. ShowInterstitial and
 * ShowVideo apply their own conditions and meet in BeginShow, which records the single pending
 * show. FinishShow closes that record, whether the back end answered or ShowTimedOut gave up, and
 * then reports to the caller. Banners take a separate, shorter path without a pending record.
 */
#include "services/ads/AdvertisementManager.h"

#include "core/bootstrap/GameContainer.h"
#include "core/save/StatisticsManager.h"
#include "core/time/DelayManager.h"
#include "media/sound/SoundManager.h"
#include "services/ads/BannerController.h"
#include "services/ads/DummyAdvertisement.h"
#include "services/analytics/AnalyticsEvents.h"
#include "services/analytics/AnalyticsKeys.h"
#include "services/analytics/AnalyticsManager.h"

#include "engine/data/Reflect.h"
#include "engine/data/Resources.h"
#include "engine/log/Log.h"
#include "engine/mobile/NetworkReachability.h"
#include "engine/storage/SaveStore.h"

#include <cmath>

ENGINE_REGISTER(AdvertisementManager)

namespace {
bool IsApproximatelyZero(float value) { return std::fabs(value) < 1e-6f; }
} // namespace

void AdvertisementManager::Reflect(engine::Reflector<AdvertisementManager>& r) {
    r.Field("_settings", &AdvertisementManager::_settings);
}

AdvertisementManager::AdvertisementManager() = default;

// Back end callbacks hold a weak reference to this flag and check it before they touch the
// manager, so a result that arrives after destruction does nothing.
AdvertisementManager::~AdvertisementManager() { *_alive = false; }

void AdvertisementManager::OnDestroy() {
    *_alive = false;
    // The timeout callback captures the manager without the alive flag, so it must be cancelled
    // here. HasInstance covers a teardown in which the delay manager is already gone.
    if (_pendingShow && _pendingShow->timeout && DelayManager::HasInstance())
        DelayManager::Instance()->StopExecuter(_pendingShow->timeout);
}

const AdvertisementManagerSettings& AdvertisementManager::Settings() const {
    // Stands in when no settings asset could be loaded, so callers can read values without a null
    // check.
    static const AdvertisementManagerSettings defaults;
    return _settings ? *_settings : defaults;
}

// ---------------------------------------------------------------- start

void AdvertisementManager::Initialize() {
    SingletonBehaviour<AdvertisementManager>::Initialize();
    if (!_settings) {
        _settings = engine::Resources::Load<AdvertisementManagerSettings>(DefaultSettingsPath);
        if (!_settings) engine::Log::Error(std::string("Can't find resource of ") + DefaultSettingsPath);
    }
    const std::shared_ptr<AdvertisementSettingsBase>& platform = Settings().platformSettings.Value();
    // The platform settings choose the back end; without them, or if they supply none, the dummy
    // takes over. From here on currentAdvertisement is not null, which the load and show methods
    // rely on.
    if (platform) currentAdvertisement = platform->Implementation();
    if (!currentAdvertisement) currentAdvertisement = std::make_shared<DummyAdvertisement>();
    engine::Log::Info("Advertising: starting the advert back end");

    // The back end may report long after this call, so the callback checks that the manager still
    // lives.
    std::weak_ptr<bool> alive = _alive;
    currentAdvertisement->Initialize(platform, [this, alive] {
        if (auto token = alive.lock(); token && *token) BackEndOnInitialized();
    });

    // Holds back interstitials for the first seconds after the start; rewarded videos and banners
    // do not ask for this lock. Zero or a negative duration sets none.
    const float startLock = Settings().startAdLockDuration;
    if (startLock > 0 && !IsApproximatelyZero(startLock)) AddAdLocker(startLock);
}

void AdvertisementManager::BackEndOnInitialized() {
    if (_initialized) return; // a back end that reports twice starts the game's services once
    _initialized = true;
    // Listeners run before the first load requests and before the start banner.
    _onInitialized.Invoke();
    TryLoadInterstitial();
    TryLoadVideo();
    TryLoadBanner();
    if (Settings().showBannerOnStart) BannerController::Instance()->ShowBanner();
}

// ---------------------------------------------------------------- state

bool AdvertisementManager::IsAdsDisabled() const { return engine::SaveStore::Load(IsAdsDisabledKey, false); }

void AdvertisementManager::SetIsAdsDisabled(bool value) {
    // Saved before the event, so a listener that calls IsAdsDisabled already reads the new value.
    engine::SaveStore::Save(IsAdsDisabledKey, value);
    if (value) HideBanner();
    _onAdsDisablingChanged.Invoke(value);
}

int AdvertisementManager::CompletedLevelsCount() const {
    return StatisticsManager::Instance()->FullCompletedLevelsCount();
}

bool AdvertisementManager::HasInternet() const { return engine::NetworkReachability::IsReachable(); }

bool AdvertisementManager::IsLocked() const { return adLockerTimer && adLockerTimer->IsRunning(); }

// Only interstitials go through this test. ShowBanner looks at the disabled flag alone, and
// ShowVideo at neither condition.
bool AdvertisementManager::CanShowAd() const { return !IsLocked() && !IsAdsDisabled(); }

int AdvertisementManager::ShownCount(AdType type) const {
    // Uses find rather than the index operator, which would insert an entry and is not available
    // on a const map.
    auto it = _shown.find(type);
    return it == _shown.end() ? 0 : it->second;
}

int AdvertisementManager::WatchedCount(AdType type) const {
    auto it = _watched.find(type);
    return it == _watched.end() ? 0 : it->second;
}

// ---------------------------------------------------------------- locks and polls

void AdvertisementManager::AddAdLocker(float time) {
    // A new lock replaces the old one instead of adding to it: with 40 seconds left, a new lock of
    // 30 ends after 30. The timer is unscaled, so it does not depend on the game's time scale.
    if (adLockerTimer) adLockerTimer->Stop();
    adLockerTimer = std::make_unique<CustomUpdate::UnscaledTimer>(time);
    adLockerTimer->Start();
}

void AdvertisementManager::AddAdLocker() { AddAdLocker(Settings().timeBetweenAds); }

void AdvertisementManager::Poll(std::unique_ptr<CustomUpdate::UnscaledTimer>& timer,
                                void (AdvertisementManager::*again)()) {
    // One poll per kind, restarted: this runs from the poll's own completion,
    // so the timer is reused rather than replaced.
    if (!timer) timer = std::make_unique<CustomUpdate::UnscaledTimer>(ReloadPollSeconds);
    timer->Stop();
    // Removing before adding keeps a single handler; otherwise each round would add one more and
    // the load method would run several times per tick.
    timer->OnComplete().Remove(this, again);
    timer->OnComplete().Add(this, again);
    timer->Start();
}

void AdvertisementManager::TryLoadInterstitial() {
    // The poll is restarted even when an advert is ready, so one used up or lost later is asked
    // for again at the next tick. A direct call also restarts the wait.
    if (!currentAdvertisement->IsInterstitialReady()) currentAdvertisement->LoadInterstitial();
    Poll(interstitialLoadTimer, &AdvertisementManager::TryLoadInterstitial);
}

void AdvertisementManager::TryLoadVideo() {
    if (!currentAdvertisement->IsVideoReady()) currentAdvertisement->LoadVideo();
    Poll(rewardedVideoLoadTimer, &AdvertisementManager::TryLoadVideo);
}

void AdvertisementManager::TryLoadBanner() {
    // Banners are not polled: this method asks once and later calls return here. ShowBanner can
    // still request a load by itself.
    if (_bannerLoadAsked || currentAdvertisement->IsBannerReady()) return;
    _bannerLoadAsked = true;
    currentAdvertisement->LoadBanner();
}

// ---------------------------------------------------------------- interstitial

void AdvertisementManager::ShowInterstitial(const std::string& placement) { ShowInterstitial(placement, {}); }

void AdvertisementManager::ShowInterstitial(const std::string& placement, ShowCallback onFinished) {
    // Captures by reference, which works because it runs only before this method returns. An empty
    // callback is allowed.
    auto notShown = [&] {
        if (onFinished) onFinished(false);
    };
    // With levelsCountToShowInters at 3, two completed levels refuse the advert and three let it
    // pass. Refusals up to the ready check send no analytics event, so the availability event
    // counts only real chances to show.
    if (CompletedLevelsCount() < Settings().levelsCountToShowInters) return notShown();
    if (!CanShowAd()) return notShown();
    if (IsShowing()) return notShown(); // one full-screen advert at a time
    const bool ready = currentAdvertisement->IsInterstitialReady();
    AnalyticsManager::Instance()->SendEvent(
        AnalyticsKeys::Ads::VideoAdsAvailable,
        AnalyticsEvents::VideoAdsAvailableParameters(ToString(AdType::Interstitial), placement, ready, HasInternet()));
    if (!ready) {
        TryLoadInterstitial();
        return notShown();
    }
    BeginShow(AdType::Interstitial, placement, std::move(onFinished));
}

// ---------------------------------------------------------------- rewarded

void AdvertisementManager::ShowVideo(ShowCallback showCallback, const std::string& placement) {
    auto report = [&](bool value) {
        if (showCallback) showCallback(value);
    };
    // Refused before the availability event and without a message to the player. The running show
    // keeps its own callback.
    if (IsShowing()) {
        engine::Log::Warning("Advertising: a rewarded video at " + placement +
                             " was asked for while another advert plays; refused");
        return report(false);
    }
    const bool ready = currentAdvertisement->IsVideoReady();
    const bool internet = HasInternet();
    AnalyticsManager::Instance()->SendEvent(
        AnalyticsKeys::Ads::VideoAdsAvailable,
        AnalyticsEvents::VideoAdsAvailableParameters(ToString(AdType::Rewarded), placement, ready, internet));
    // Tested before readiness, so without a connection even a loaded video is refused, and the
    // player is told about the connection rather than about a missing video.
    if (!internet) {
        ShowNoInternet();
        return report(false);
    }
    if (!ready) {
        TryLoadVideo();
        ShowNoVideo();
        return report(false);
    }
    BeginShow(AdType::Rewarded, placement, std::move(showCallback));
}

// ---------------------------------------------------------------- one show

void AdvertisementManager::BeginShow(AdType type, const std::string& placement, ShowCallback callback) {
    // Each show gets a new number, by which FinishShow and ShowTimedOut tell the current show from
    // an earlier one whose answer comes late.
    const uint64_t id = ++_lastShowId;
    _pendingShow = PendingShow{id, type, placement, std::move(callback), {}};
    // Counted at the start, whatever the outcome: a show that fails adds 1 here and nothing to
    // _watched.
    ++_shown[type];
    AdShowStarted(type, placement);
    PauseGameSound();
    // Zero or a negative value sets no timer, and the show then stays pending until the back end
    // answers.
    const float timeout = Settings().showResultTimeout;
    if (timeout > 0)
        _pendingShow->timeout =
            DelayManager::Instance()->ExecuteInTimeUnscaled(timeout, [this, id] { ShowTimedOut(id); });

    std::weak_ptr<bool> alive = _alive;
    auto result = [this, alive, id](bool isSuccess) {
        if (auto token = alive.lock(); token && *token) FinishShow(id, isSuccess);
    };
    // The back end may answer inside the call; the pending record is already there.
    if (type == AdType::Interstitial)
        currentAdvertisement->ShowInterstitial(result);
    else
        currentAdvertisement->ShowVideo(result);
}

void AdvertisementManager::FinishShow(uint64_t id, bool isSuccess) {
    if (!_pendingShow || _pendingShow->id != id) return; // a late or repeated result
    // The record is moved out and cleared first, so IsShowing no longer reports this show when the
    // callback runs and the callback may ask for another advert.
    PendingShow show = std::move(*_pendingShow);
    _pendingShow.reset();
    if (show.timeout && DelayManager::HasInstance()) DelayManager::Instance()->StopExecuter(show.timeout);
    if (isSuccess) ++_watched[show.type];
    ResumeGameSound();
    AdShowed(show.type, show.placement, isSuccess);
    // The pause between adverts starts after either kind of show, even a failed one, so a rewarded
    // video also delays the next interstitial.
    AddAdLocker();
    if (show.type == AdType::Interstitial)
        TryLoadInterstitial();
    else
        TryLoadVideo();
    // Comes last, when sound, lock and reload are settled, because the caller may start a new show
    // from here.
    if (show.callback) show.callback(isSuccess);
}

void AdvertisementManager::ShowTimedOut(uint64_t id) {
    if (!_pendingShow || _pendingShow->id != id) return;
    // This timer has just fired, so the handle is cleared and FinishShow does not try to stop it.
    _pendingShow->timeout = {};
    engine::Log::Warning(std::string("Advertising: the ") + ToString(_pendingShow->type) + " advert at " +
                         _pendingShow->placement + " gave no result in " +
                         std::to_string(static_cast<int>(Settings().showResultTimeout)) +
                         " s; it counts as not watched");
    // Called before FinishShow, whose callback may start a new show; abandoning afterwards could
    // drop the callback of that one.
    currentAdvertisement->AbandonPendingShows();
    FinishShow(id, false);
}

void AdvertisementManager::PauseGameSound() {
    // The flag pairs each pause with one resume, so repeated calls do not reach the sound manager
    // twice.
    if (_gameSoundPaused) return;
    _gameSoundPaused = true;
    SoundManager::Instance()->PauseAll();
}

void AdvertisementManager::ResumeGameSound() {
    if (!_gameSoundPaused) return;
    _gameSoundPaused = false;
    SoundManager::Instance()->ResumeAll();
}

// ---------------------------------------------------------------- banner

bool AdvertisementManager::ShowBanner(const std::string& placement) {
    if (IsAdsDisabled()) return false;
    // A load may still be running after this call. In that case the watch event below reports
    // false, while ShowBanner is still passed on and the method returns true.
    if (!currentAdvertisement->IsBannerReady()) currentAdvertisement->LoadBanner();
    ++_shown[AdType::Banner];
    AdShowStarted(AdType::Banner, placement);
    AdShowed(AdType::Banner, placement, currentAdvertisement->IsBannerReady());
    currentAdvertisement->ShowBanner();
    return true;
}

void AdvertisementManager::HideBanner() { currentAdvertisement->HideBanner(); }

// ---------------------------------------------------------------- analytics

void AdvertisementManager::AdShowStarted(AdType adType, const std::string& placement) {
    AnalyticsManager::Instance()->SendEvent(
        AnalyticsKeys::Ads::VideoAdsStarted,
        AnalyticsEvents::VideoAdsStartedParameters(ToString(adType), placement, HasInternet()));
}

void AdvertisementManager::AdShowed(AdType adType, const std::string& placement, bool isSuccess) {
    AnalyticsManager::Instance()->SendEvent(
        AnalyticsKeys::Ads::VideoAdsWatch,
        AnalyticsEvents::VideoAdsWatchParameters(ToString(adType), placement, isSuccess, HasInternet(),
                                                 GameContainer::Instance()->GetCurrentLevelAnalyticsInfo()));
}

void AdvertisementManager::OnApplicationPause(bool paused) {
    // The application can be paused before Initialize has chosen a back end.
    if (currentAdvertisement) currentAdvertisement->OnApplicationPause(paused);
}
