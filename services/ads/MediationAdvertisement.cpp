/*
 * Turns the SDK's advert events into one result per show. A show stores its callback and asks the
 * SDK to present the advert; the first deciding event takes the callback out and runs it, and
 * later events find the slot empty and do nothing. The filled slot is also what marks a show as
 * waiting. Initialize has to come first, since without an SDK shows report false and loads do
 * nothing.
 */
#include "services/ads/MediationAdvertisement.h"

#include "core/time/DelayManager.h"

#include "engine/log/Log.h"
#include "engine/mobile/MediationSdk.h"

// The SDK listeners and the grace routine capture a raw `this`, so both have to be gone before the
// object is.
MediationAdvertisement::~MediationAdvertisement() {
    Unsubscribe();
    StopGrace();
}

// The id is empty once the settings asset is gone, because it is held only weakly.
std::string MediationAdvertisement::InterstitialUnit() const {
    auto s = _mediationSettings.lock();
    return s ? s->InterstitialAdUnitId : std::string();
}
std::string MediationAdvertisement::RewardedUnit() const {
    auto s = _mediationSettings.lock();
    return s ? s->RewardedAdUnitId : std::string();
}
std::string MediationAdvertisement::BannerUnit() const {
    auto s = _mediationSettings.lock();
    return s ? s->BannerAdUnitId : std::string();
}

void MediationAdvertisement::Initialize(const std::shared_ptr<AdvertisementSettingsBase>& settings,
                                        std::function<void()> callback) {
    auto mediation = std::dynamic_pointer_cast<const MediationSettings>(settings);
    if (!mediation) {
        engine::Log::Error(std::string("MediationAdvertisement: the advert settings ") +
                           (settings ? settings->GetResourcePath() : std::string("(none)")) + " are not MediationSettings");
        return;
    }
    _initializeCallback = std::move(callback);
    _mediationSettings = mediation;
    // A new run brings a new SDK; a back end kept in a cached asset moves to it.
    Unsubscribe();
    // Dropped without being called. A callback left from the previous run would make the next show
    // of its kind be refused.
    _rewardedVideoCallback = {};
    _interstitialCallback = {};
    StopGrace();
    _sdk = engine::MediationSdk::Backend();
    // Listeners go in before InitializeSdk, so an event raised during that call is not missed.
    Subscribe();
    _sdk->SetSdkKey(mediation->MediationSdkKey);
    _sdk->InitializeSdk();
    if (!mediation->BannerAdUnitId.empty()) {
        _sdk->CreateBanner(mediation->BannerAdUnitId, mediation->BannerPosition);
        _sdk->SetBannerBackgroundColor(mediation->BannerAdUnitId, mediation->BannerBackgroundColor);
    }
}

void MediationAdvertisement::Subscribe() {
    engine::IMediationSdk& sdk = *_sdk;
    // Adds a listener and stores how to remove it. The stored closure refers to a signal inside
    // the SDK, so it must run while that SDK is still held; Initialize therefore unsubscribes
    // before it replaces `_sdk`.
    auto track = [this](auto& signal, auto handler) {
        auto token = signal.AddListener(std::move(handler));
        _unsubscribers.push_back([&signal, token] { signal.RemoveListener(token); });
    };
    track(sdk.OnSdkInitialized(), [this](const engine::MediationSdkConfiguration&) { SdkOnInitialized(); });

    auto& inter = sdk.Interstitial();
    // Signals with different argument lists share this wrapper: it compares the unit id and
    // ignores the remaining arguments.
    auto ifInterstitial = [this](auto action) {
        return [this, action](const std::string& unit, auto&&...) {
            if (unit == InterstitialUnit()) action();
        };
    };
    // Loads are polled by the manager; only the result of a show matters here.
    track(inter.OnAdDisplayed, ifInterstitial([this] { ReportInterstitial(true); }));
    // After a displayed event the callback is already taken, so this false counts only when the
    // advert closes without one.
    track(inter.OnAdHidden, ifInterstitial([this] { ReportInterstitial(false); }));
    track(inter.OnAdDisplayFailed, ifInterstitial([this] { ReportInterstitial(false); }));

    auto& rewarded = sdk.Rewarded();
    auto ifRewarded = [this](auto action) {
        return [this, action](const std::string& unit, auto&&...) {
            if (unit == RewardedUnit()) action();
        };
    };
    track(rewarded.OnAdReceivedReward, ifRewarded([this] { RewardedOnReward(); }));
    track(rewarded.OnAdHidden, ifRewarded([this] { RewardedOnHidden(); }));
    track(rewarded.OnAdDisplayFailed, ifRewarded([this] { ReportVideo(false); }));
}

void MediationAdvertisement::Unsubscribe() {
    for (auto& unsubscribe : _unsubscribers) unsubscribe();
    _unsubscribers.clear();
}

void MediationAdvertisement::SdkOnInitialized() {
    if (_initializeCallback) _initializeCallback();
    auto settings = _mediationSettings.lock();
    if (settings && settings->UseDebug) _sdk->ShowMediationDebugger();
}

bool MediationAdvertisement::IsVideoReady() const { return _sdk && _sdk->IsRewardedAdReady(RewardedUnit()); }
bool MediationAdvertisement::IsInterstitialReady() const {
    return _sdk && _sdk->IsInterstitialReady(InterstitialUnit());
}

void MediationAdvertisement::LoadVideo() {
    if (_sdk) _sdk->LoadRewardedAd(RewardedUnit());
}
void MediationAdvertisement::LoadInterstitial() {
    if (_sdk) _sdk->LoadInterstitial(InterstitialUnit());
}

void MediationAdvertisement::ShowVideo(ShowCallback callback) {
    if (!_sdk || _rewardedVideoCallback) {
        // The waiting show keeps its callback; this one is refused.
        if (callback) callback(false);
        return;
    }
    // Callback and flags are set before the SDK call, which may raise events at once. A
    // `_rewardReceived` left true by the last video would turn a plain close into a reward.
    _rewardedVideoCallback = std::move(callback);
    _rewardReceived = false;
    _rewardedHidden = false;
    _sdk->ShowRewardedAd(RewardedUnit());
}

void MediationAdvertisement::ShowInterstitial(ShowCallback callback) {
    if (!_sdk || _interstitialCallback) {
        if (callback) callback(false);
        return;
    }
    _interstitialCallback = std::move(callback);
    _sdk->ShowInterstitial(InterstitialUnit());
}

void MediationAdvertisement::ShowBanner() {
    if (_sdk && !BannerUnit().empty()) _sdk->ShowBanner(BannerUnit());
}
void MediationAdvertisement::HideBanner() {
    if (_sdk && !BannerUnit().empty()) _sdk->HideBanner(BannerUnit());
}

void MediationAdvertisement::ReportInterstitial(bool result) {
    if (!_interstitialCallback) return;
    // The slot is emptied before the call, so the callback may itself start the next interstitial
    // without being refused.
    ShowCallback callback = std::move(_interstitialCallback);
    _interstitialCallback = {};
    callback(result);
}

void MediationAdvertisement::ReportVideo(bool result) {
    // A reward that arrives during the grace ends it here; a routine left running could report
    // false into the next video's callback.
    StopGrace();
    if (!_rewardedVideoCallback) return;
    ShowCallback callback = std::move(_rewardedVideoCallback);
    _rewardedVideoCallback = {};
    callback(result);
}

void MediationAdvertisement::RewardedOnReward() {
    _rewardReceived = true;
    ReportVideo(true);
}

void MediationAdvertisement::RewardedOnHidden() {
    if (!_rewardedVideoCallback) return;
    if (_rewardReceived) return ReportVideo(true);
    // A second hidden event must not start a second grace, whose handle would replace the first
    // and leave that routine impossible to stop.
    if (_rewardedHidden) return;
    _rewardedHidden = true;
    auto settings = _mediationSettings.lock();
    // With 1.0, a video closed at second 10 reports false at second 11, but a reward at 10.4
    // reports true at once. Zero, a negative value or missing settings skip the wait.
    const float grace = settings ? settings->RewardedRewardGraceSeconds : 0.0f;
    if (grace <= 0) return ReportVideo(false);
    // Closed first: a reward may still be on its way.
    _graceRoutine = DelayManager::Instance()->ExecuteInTimeUnscaled(grace, [this] {
        // Cleared first, so that StopGrace inside ReportVideo does not try to stop the routine
        // that is running now.
        _graceRoutine = {};
        ReportVideo(false);
    });
}

void MediationAdvertisement::StopGrace() {
    if (_graceRoutine && DelayManager::HasInstance()) DelayManager::Instance()->StopExecuter(_graceRoutine);
    _graceRoutine = {};
}

// Forgets the waiting shows without running their callbacks, which also lets new shows be accepted
// again.
void MediationAdvertisement::AbandonPendingShows() {
    StopGrace();
    _rewardedVideoCallback = {};
    _interstitialCallback = {};
}
