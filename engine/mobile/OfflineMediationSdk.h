#pragma once
// The ad-mediation SDK stand-in of the desktop build and the tests. It fills
// every request from an offline "network" and is scriptable:
//
//   auto* sdk = engine::MediationSdk::Offline();
//   sdk->ScriptInitialization(2.0f);                 // up 2 real seconds after InitializeSdk
//   sdk->ScriptLoadResults("inter", {engine::MediationLoadResult::Failed,
//                                    engine::MediationLoadResult::Loaded});
//   using E = engine::MediationShowEvent;
//   sdk->ScriptShow("rewarded", {{E::Displayed}, {E::Hidden, 1.0f}, {E::RewardReceived, 0.2f}});
//   sdk->ScriptShow("rewarded", {});                 // the next show never reports
//
// Two presentations:
//   Scripted  shows run their queued script, else the format's default
//             script (a full watch). The default of headless runs.
//   View      shows without a queued script open a full-screen simulated
//             advert (SimulatedAdView) with a countdown and a close button,
//             and shown banners draw as a strip, so a player sees where
//             adverts go. The default when the engine has a window.
//
// Timing: everything happens on the SDK's tick, in the Input phase of each
// frame, on real time: a load takes SetLoadSeconds, a step of a script its
// delay, and what is due "now" is delivered on the next frame. Loads asked
// for before the initialization start once it is done. A show of a unit
// that is not ready, or while another full-screen advert is on screen,
// reports OnAdDisplayFailed. A show ends for the SDK when its script ends,
// with or without a hidden event.
#include "engine/core/ObjectRef.h"
#include "engine/mobile/IMediationSdk.h"
#include "engine/mobile/MediationShowScript.h"
#include "engine/mobile/SimulatedAdView.h"
#include "engine/mobile/SimulatedBannerView.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Runtime;

enum class MediationPresentation { Scripted, View };

class OfflineMediationSdk final : public IMediationSdk {
public:
    OfflineMediationSdk();
    ~OfflineMediationSdk() override;
    OfflineMediationSdk(const OfflineMediationSdk&) = delete;
    OfflineMediationSdk& operator=(const OfflineMediationSdk&) = delete;

    void SetSdkKey(std::string sdkKey) override { _sdkKey = std::move(sdkKey); }
    void InitializeSdk() override;
    bool IsInitialized() const override { return _initialized; }
    Signal<const MediationSdkConfiguration&>& OnSdkInitialized() override { return _onSdkInitialized; }
    void ShowMediationDebugger() override;

    void LoadInterstitial(const std::string& adUnitId) override { Load(adUnitId, MediationAdFormat::Interstitial); }
    bool IsInterstitialReady(const std::string& adUnitId) const override { return IsReady(adUnitId); }
    void ShowInterstitial(const std::string& adUnitId, const std::string& placement = "") override {
        Show(adUnitId, MediationAdFormat::Interstitial, placement);
    }
    InterstitialEvents& Interstitial() override { return _interstitial; }

    void LoadRewardedAd(const std::string& adUnitId) override { Load(adUnitId, MediationAdFormat::Rewarded); }
    bool IsRewardedAdReady(const std::string& adUnitId) const override { return IsReady(adUnitId); }
    void ShowRewardedAd(const std::string& adUnitId, const std::string& placement = "") override {
        Show(adUnitId, MediationAdFormat::Rewarded, placement);
    }
    RewardedEvents& Rewarded() override { return _rewarded; }

    void CreateBanner(const std::string& adUnitId, MediationBannerPosition position) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, Color color) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;

    // ---- scripting
    /// Real seconds from InitializeSdk to OnSdkInitialized (0, the default: the next frame).
    void ScriptInitialization(float delaySeconds);
    /// InitializeSdk never reports (no mediation service on the device).
    void ScriptNeverInitialize();
    /// Queues what the next loads of the unit report, one result per load.
    void ScriptLoadResults(const std::string& adUnitId, std::vector<MediationLoadResult> results);
    /// What a load reports when nothing is queued (Loaded).
    void SetDefaultLoadResult(MediationLoadResult result) { _defaultLoadResult = result; }
    /// Real seconds one load takes (0.5).
    void SetLoadSeconds(float seconds) { _loadSeconds = seconds; }
    /// Queues the events of the next show of the unit (one script per show;
    /// a queued script is used in either presentation).
    void ScriptShow(const std::string& adUnitId, MediationShowScript script);
    /// The script of a show with nothing queued, in the scripted presentation.
    void SetDefaultShowScript(MediationAdFormat format, MediationShowScript script);
    /// A full watch: interstitial displayed, hidden 3 s later; rewarded
    /// displayed, rewarded after 5 s, hidden 0.5 s after that.
    static MediationShowScript FullWatchScript(MediationAdFormat format);

    void SetPresentation(MediationPresentation presentation) { _presentation = presentation; }
    MediationPresentation GetPresentation() const { return _presentation; }
    /// The simulated advert closes itself when its countdown ends (attract
    /// mode, autoplay in the window); off by default.
    void SetViewAutoClose(bool autoClose) { _viewAutoClose = autoClose; }
    /// Countdown of the simulated advert, real seconds (interstitial 3, rewarded 5).
    void SetViewSeconds(MediationAdFormat format, float seconds);

    // ---- inspection (tests, reports)
    /// The key given to SetSdkKey, for tests that check it arrived.
    const std::string& SdkKey() const { return _sdkKey; }
    bool IsInitializationStarted() const { return _initializationStarted; }
    bool IsDebuggerShown() const { return _debuggerShown; }
    int LoadRequestCount(const std::string& adUnitId) const;
    int ShowRequestCount(const std::string& adUnitId) const;
    /// Full-screen adverts that reached the screen (displayed), by format.
    int DisplayedCount(MediationAdFormat format) const;
    bool IsLoading(const std::string& adUnitId) const;
    /// A full-screen advert is being shown (its script or view has not ended).
    bool IsShowing() const { return _showing; }
    bool IsBannerCreated(const std::string& adUnitId) const;
    bool IsBannerShowing(const std::string& adUnitId) const;
    MediationBannerPosition GetBannerPosition(const std::string& adUnitId) const;
    Color GetBannerBackgroundColor(const std::string& adUnitId) const;
    /// The simulated advert on screen, or nullptr.
    SimulatedAdView* CurrentView() const { return _view.Get(); }

    /// Runs what is due now (the SDK's tick; the Input-phase hook calls it).
    void Tick();

private:
    struct Unit {
        MediationAdFormat format = MediationAdFormat::Interstitial;
        std::deque<MediationLoadResult> loadResults;
        std::deque<MediationShowScript> showScripts;
        bool loadWanted = false; // asked before the initialization
        bool loading = false;
        bool ready = false;
        int loadRequests = 0;
        int showRequests = 0;
    };
    struct Banner {
        bool created = false;
        bool showing = false;
        MediationBannerPosition position = MediationBannerPosition::BottomCenter;
        Color background = Color(0, 0, 0, 0);
        ObjectRef<SimulatedBannerView> view;
    };
    struct Pending {
        double due = 0;
        uint64_t order = 0;
        std::function<void()> action;
    };

    void Load(const std::string& adUnitId, MediationAdFormat format);
    void StartLoad(const std::string& adUnitId);
    bool IsReady(const std::string& adUnitId) const;
    void Show(const std::string& adUnitId, MediationAdFormat format, const std::string& placement);
    void RunScript(const std::string& adUnitId, MediationAdFormat format, const std::string& placement,
                   const MediationShowScript& script);
    void OpenView(const std::string& adUnitId, MediationAdFormat format, const std::string& placement);
    void Raise(const std::string& adUnitId, MediationAdFormat format, const std::string& placement, MediationShowEvent event);
    void RaiseDisplayFailed(const std::string& adUnitId, MediationAdFormat format, const std::string& placement,
                            MediationErrorInfo error);
    void RefreshBannerView(const std::string& adUnitId);
    /// Runs `action` on the first tick at least `delaySeconds` real seconds from now.
    void Schedule(double delaySeconds, std::function<void()> action);
    void EnsureTicking();
    static double Now();

    std::string _sdkKey;
    Signal<const MediationSdkConfiguration&> _onSdkInitialized;
    InterstitialEvents _interstitial;
    RewardedEvents _rewarded;
    std::map<std::string, Unit> _units;
    std::map<std::string, Banner> _banners;
    std::map<MediationAdFormat, MediationShowScript> _defaultScripts;
    std::map<MediationAdFormat, float> _viewSeconds;
    std::map<MediationAdFormat, int> _displayed;
    std::vector<Pending> _pending;
    uint64_t _nextOrder = 0;
    uint64_t _showSerial = 0;
    float _initializationDelay = 0;
    bool _neverInitialize = false;
    bool _initializationStarted = false;
    bool _initialized = false;
    bool _debuggerShown = false;
    bool _showing = false;
    bool _viewAutoClose = false;
    MediationLoadResult _defaultLoadResult = MediationLoadResult::Loaded;
    float _loadSeconds = 0.5f;
    MediationPresentation _presentation = MediationPresentation::Scripted;
    ObjectRef<SimulatedAdView> _view;
    Runtime* _tickRuntime = nullptr;
    int _tickHook = 0;
    uint64_t _tickGeneration = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace engine
