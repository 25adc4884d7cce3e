/*
 * Simulates an ad-mediation SDK without a network. Initialization, loads and shows become timed
 * actions in one pending list, and a hook in the runtime's input phase runs those that are due and
 * raises the matching signals. A unit has to finish loading before it can be shown; a show uses up
 * that advert and holds the single _showing slot until its script or view ends. A show takes the
 * unit's next queued script first, else opens a simulated view or plays the format's default
 * script. Banners skip the list and change at once.
 */
#include "engine/mobile/OfflineMediationSdk.h"

#include "engine/app/Engine.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/mobile/SimulatedAdView.h"
#include "engine/mobile/SimulatedBannerView.h"

#include <algorithm>

namespace engine {
namespace {
constexpr const char* kNetwork = "Offline";
// Ticks compare times that were sums of frame steps; a hair of slack keeps
// "due exactly now" from slipping a frame by rounding.
constexpr double kDueSlack = 1e-7;

// Counts runtime starts and ends, so a back end that outlives its runtime
// never removes a hook from a new runtime that happens to sit at the same address.
uint64_t RuntimeGeneration() {
    static uint64_t generation = 0;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        Runtime::AddResetListener([] { ++generation; });
    }
    return generation;
}
} // namespace

OfflineMediationSdk::OfflineMediationSdk() {
    Engine* engine = Engine::Current();
    // Views need a running engine with a screen; without an engine, or in a headless one, shows
    // play scripts instead.
    _presentation = engine && !engine->Config().headless ? MediationPresentation::View : MediationPresentation::Scripted;
    _viewSeconds[MediationAdFormat::Interstitial] = 3.0f;
    _viewSeconds[MediationAdFormat::Rewarded] = 5.0f;
}

// Clearing the shared flag tells callbacks still held by the hook or a view that this object is
// gone, so they return before touching it.
OfflineMediationSdk::~OfflineMediationSdk() {
    *_alive = false;
    // A back end swapped mid-run takes its adverts off the screen with it.
    if (SimulatedAdView* view = _view.Get()) Destroy(view->GetSceneObject());
    for (auto& [id, banner] : _banners)
        if (SimulatedBannerView* view = banner.view.Get()) Destroy(view->GetSceneObject());
    // The hook is removed only from the very runtime it was added to, which takes both the same
    // address and the same generation.
    if (_tickRuntime && _tickGeneration == RuntimeGeneration() && Runtime::Exists() && &Runtime::Current() == _tickRuntime)
        _tickRuntime->RemoveHook(_tickHook);
}

double OfflineMediationSdk::Now() { return Runtime::Exists() ? Time::RealtimeSinceStartup() : 0.0; }

// Called on each Schedule, so a back end that outlives its runtime hooks itself into the next one
// as soon as it has work. A second call in the same runtime does nothing.
void OfflineMediationSdk::EnsureTicking() {
    if (!Runtime::Exists()) return;
    Runtime* runtime = &Runtime::Current();
    if (_tickRuntime == runtime && _tickGeneration == RuntimeGeneration()) return;
    _tickRuntime = runtime;
    _tickGeneration = RuntimeGeneration();
    std::weak_ptr<bool> alive = _alive;
    _tickHook = runtime->AddHook(Phase::Input, [this, alive] {
        auto token = alive.lock();
        if (token && *token) Tick();
    }, -100);
}

void OfflineMediationSdk::Schedule(double delaySeconds, std::function<void()> action) {
    // A negative delay counts as zero. The growing order number keeps actions with the same due
    // time in the order they were scheduled.
    EnsureTicking();
    _pending.push_back({Now() + std::max(0.0, delaySeconds), _nextOrder++, std::move(action)});
}

void OfflineMediationSdk::Tick() {
    const double now = Now();
    const uint64_t cutoff = _nextOrder; // what the due actions schedule waits for the next tick
    // Due actions are moved out before the first one runs. An action may call Schedule, which
    // appends to _pending and would upset a loop still walking it; being local, the list also
    // survives an SDK destroyed by a handler.
    std::vector<Pending> due;
    for (auto it = _pending.begin(); it != _pending.end();) {
        if (it->order < cutoff && it->due <= now + kDueSlack) {
            due.push_back(std::move(*it));
            it = _pending.erase(it);
        } else {
            ++it;
        }
    }
    // Time decides first, then the order of scheduling, so two script steps with no delay between
    // them still arrive as written.
    std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    std::weak_ptr<bool> alive = _alive;
    for (auto& p : due) {
        p.action();
        auto token = alive.lock(); // a handler may have dropped the SDK
        if (!token || !*token) return;
    }
}

// ---------------------------------------------------------------- initialization

void OfflineMediationSdk::InitializeSdk() {
    // Later calls do nothing, even when the first one was scripted never to finish.
    if (_initializationStarted) return;
    _initializationStarted = true;
    if (_sdkKey.empty()) Log::Warning("Mediation SDK: initialised without an SDK key");
    Log::Info("Mediation SDK: initializing (offline network)");
    if (_neverInitialize) return;
    Schedule(_initializationDelay, [this] {
        _initialized = true;
        // Loads requested before this point were only noted and start now, ahead of the signal. A
        // listener that requests the same unit again finds it loading, so the load is not doubled.
        for (auto& [id, unit] : _units)
            if (unit.loadWanted) {
                unit.loadWanted = false;
                StartLoad(id);
            }
        MediationSdkConfiguration configuration;
        configuration.isSuccessfullyInitialized = true;
        configuration.countryCode = "US";
        _onSdkInitialized.Invoke(configuration);
    });
}

// Takes effect only before InitializeSdk, which reads both values when it is called. It also
// cancels an earlier ScriptNeverInitialize.
void OfflineMediationSdk::ScriptInitialization(float delaySeconds) {
    _initializationDelay = std::max(0.0f, delaySeconds);
    _neverInitialize = false;
}

void OfflineMediationSdk::ScriptNeverInitialize() { _neverInitialize = true; }

void OfflineMediationSdk::ShowMediationDebugger() {
    _debuggerShown = true;
    Log::Info("Mediation SDK: the mediation debugger was opened");
}

// ---------------------------------------------------------------- loading

void OfflineMediationSdk::Load(const std::string& adUnitId, MediationAdFormat format) {
    Unit& unit = _units[adUnitId];
    unit.format = format;
    // Counts each request, including those StartLoad then ignores.
    ++unit.loadRequests;
    if (!_initialized) {
        unit.loadWanted = true;
        return;
    }
    StartLoad(adUnitId);
}

void OfflineMediationSdk::StartLoad(const std::string& adUnitId) {
    Unit& unit = _units[adUnitId];
    // A unit that is loading or already holds an advert is left alone and raises no further event.
    // An empty id gets no answer at all.
    if (unit.loading || unit.ready || adUnitId.empty()) return;
    unit.loading = true;
    Schedule(_loadSeconds, [this, adUnitId] {
        Unit& u = _units[adUnitId];
        // Cleared before the signals, so a failure handler can ask for the next load straight
        // away.
        u.loading = false;
        MediationLoadResult result = _defaultLoadResult;
        // Scripted results are used up one per finished load; once they run out, the default
        // result applies.
        if (!u.loadResults.empty()) {
            result = u.loadResults.front();
            u.loadResults.pop_front();
        }
        MediationAdInfo info{adUnitId, u.format, kNetwork, ""};
        const bool interstitial = u.format == MediationAdFormat::Interstitial;
        if (result == MediationLoadResult::Loaded) {
            u.ready = true;
            (interstitial ? _interstitial.OnAdLoaded : _rewarded.OnAdLoaded).Invoke(adUnitId, info);
        } else {
            MediationErrorInfo error{204, "No fill"};
            (interstitial ? _interstitial.OnAdLoadFailed : _rewarded.OnAdLoadFailed).Invoke(adUnitId, error);
        }
    });
}

// Looks the unit up without creating it, so asking about an unknown id leaves no entry behind.
bool OfflineMediationSdk::IsReady(const std::string& adUnitId) const {
    auto it = _units.find(adUnitId);
    return _initialized && it != _units.end() && it->second.ready;
}

// Results are added behind those still queued, not in place of them.
void OfflineMediationSdk::ScriptLoadResults(const std::string& adUnitId, std::vector<MediationLoadResult> results) {
    Unit& unit = _units[adUnitId];
    for (MediationLoadResult r : results) unit.loadResults.push_back(r);
}

// ---------------------------------------------------------------- showing

void OfflineMediationSdk::ScriptShow(const std::string& adUnitId, MediationShowScript script) {
    _units[adUnitId].showScripts.push_back(std::move(script));
}

void OfflineMediationSdk::SetDefaultShowScript(MediationAdFormat format, MediationShowScript script) {
    _defaultScripts[format] = std::move(script);
}

MediationShowScript OfflineMediationSdk::FullWatchScript(MediationAdFormat format) {
    using E = MediationShowEvent;
    // Delays add up: the reward comes 5 seconds after the show call and Hidden at 5.5.
    if (format == MediationAdFormat::Rewarded) return {{E::Displayed, 0}, {E::RewardReceived, 5.0f}, {E::Hidden, 0.5f}};
    return {{E::Displayed, 0}, {E::Hidden, 3.0f}};
}

void OfflineMediationSdk::SetViewSeconds(MediationAdFormat format, float seconds) {
    _viewSeconds[format] = std::max(0.0f, seconds);
}

void OfflineMediationSdk::Show(const std::string& adUnitId, MediationAdFormat format, const std::string& placement) {
    Unit& unit = _units[adUnitId];
    ++unit.showRequests;
    // Tested before readiness, so a unit refused because of another advert keeps its own for
    // later. Both refusals raise their signal inside this call, whereas the events of an accepted
    // show wait for a tick.
    if (_showing) {
        RaiseDisplayFailed(adUnitId, format, placement, {-23, "Another advert is being shown"});
        return;
    }
    // A unit loaded in one format cannot be shown as the other; it is reported as not ready and
    // keeps its advert.
    if (!IsReady(adUnitId) || unit.format != format) {
        RaiseDisplayFailed(adUnitId, format, placement, {-24, "The advert is not ready"});
        return;
    }
    // The advert is spent when the show is accepted, even if its script then reports a failure, so
    // the next show needs a new load.
    unit.ready = false;
    _showing = true;
    if (!unit.showScripts.empty()) {
        MediationShowScript script = std::move(unit.showScripts.front());
        unit.showScripts.pop_front();
        RunScript(adUnitId, format, placement, script);
    } else if (_presentation == MediationPresentation::View) {
        OpenView(adUnitId, format, placement);
    } else {
        auto it = _defaultScripts.find(format);
        RunScript(adUnitId, format, placement, it != _defaultScripts.end() ? it->second : FullWatchScript(format));
    }
}

void OfflineMediationSdk::RunScript(const std::string& adUnitId, MediationAdFormat format, const std::string& placement,
                                    const MediationShowScript& script) {
    const uint64_t show = ++_showSerial;
    double at = 0;
    for (const MediationShowStep& step : script) {
        // Turns the delays between steps into offsets from the show call: 0, 2 and 0.1 seconds
        // become 0, 2 and 2.1.
        at += std::max(0.0f, step.delaySeconds);
        Schedule(at, [this, adUnitId, format, placement, event = step.event] { Raise(adUnitId, format, placement, event); });
    }
    // Scheduled after the last step, so the slot is still taken while that step's handlers run,
    // and a show started from them gets error -23. An empty script frees the slot on the next tick
    // without any event.
    Schedule(at, [this, show] {
        // The serial ties this release to its own show, so it cannot free the slot of a later one.
        if (_showSerial == show) _showing = false;
    });
}

void OfflineMediationSdk::OpenView(const std::string& adUnitId, MediationAdFormat format, const std::string& placement) {
    const uint64_t show = ++_showSerial;
    // The view opens on the next tick, so Show returns before Displayed is raised, as with a
    // script.
    Schedule(0, [this, adUnitId, format, placement, show] {
        SimulatedAdView::Callbacks callbacks;
        std::weak_ptr<bool> alive = _alive;
        // The view holds these callbacks and can outlive the SDK, hence the token check before any
        // member is used.
        callbacks.onClicked = [this, alive, adUnitId, format, placement] {
            if (auto token = alive.lock(); token && *token) Raise(adUnitId, format, placement, MediationShowEvent::Clicked);
        };
        callbacks.onClosed = [this, alive, adUnitId, format, placement, show](bool completed) {
            auto token = alive.lock();
            if (!token || !*token) return;
            // Freed before the events below, so a handler of the reward or of Hidden can already
            // show another advert that is ready.
            if (_showSerial == show) _showing = false;
            // The reward is granted as the advert closes, so the game pays
            // once its sound is back and the advert is off the screen.
            if (completed && format == MediationAdFormat::Rewarded)
                Raise(adUnitId, format, placement, MediationShowEvent::RewardReceived);
            Raise(adUnitId, format, placement, MediationShowEvent::Hidden);
        };
        // Kept before Displayed is raised, so that the destructor can find the view if a handler
        // drops the SDK.
        _view = SimulatedAdView::Open(format, placement, _viewSeconds[format], _viewAutoClose, std::move(callbacks));
        Raise(adUnitId, format, placement, MediationShowEvent::Displayed);
    });
}

void OfflineMediationSdk::Raise(const std::string& adUnitId, MediationAdFormat format, const std::string& placement,
                                MediationShowEvent event) {
    MediationAdInfo info{adUnitId, format, kNetwork, placement};
    const bool interstitial = format == MediationAdFormat::Interstitial;
    switch (event) {
        case MediationShowEvent::Displayed:
            // Counted ahead of the signal, so a handler that reads DisplayedCount sees this advert
            // included.
            ++_displayed[format];
            (interstitial ? _interstitial.OnAdDisplayed : _rewarded.OnAdDisplayed).Invoke(adUnitId, info);
            break;
        case MediationShowEvent::DisplayFailed:
            RaiseDisplayFailed(adUnitId, format, placement, {-5001, "The advert failed to display"});
            break;
        case MediationShowEvent::Clicked:
            (interstitial ? _interstitial.OnAdClicked : _rewarded.OnAdClicked).Invoke(adUnitId, info);
            break;
        case MediationShowEvent::RewardReceived:
            // A reward step in an interstitial's script is ignored. Rewarded units grant a fixed
            // reward of one.
            if (!interstitial) _rewarded.OnAdReceivedReward.Invoke(adUnitId, MediationReward{"reward", 1}, info);
            break;
        case MediationShowEvent::Hidden:
            (interstitial ? _interstitial.OnAdHidden : _rewarded.OnAdHidden).Invoke(adUnitId, info);
            break;
    }
}

void OfflineMediationSdk::RaiseDisplayFailed(const std::string& adUnitId, MediationAdFormat format,
                                             const std::string& placement, MediationErrorInfo error) {
    MediationAdInfo info{adUnitId, format, kNetwork, placement};
    auto& signal = format == MediationAdFormat::Interstitial ? _interstitial.OnAdDisplayFailed : _rewarded.OnAdDisplayFailed;
    signal.Invoke(adUnitId, error, info);
}

// ---------------------------------------------------------------- banners

void OfflineMediationSdk::CreateBanner(const std::string& adUnitId, MediationBannerPosition position) {
    // Creating the same banner again moves it and keeps its colour and whether it is showing.
    Banner& banner = _banners[adUnitId];
    banner.created = true;
    banner.position = position;
    RefreshBannerView(adUnitId);
}

void OfflineMediationSdk::SetBannerBackgroundColor(const std::string& adUnitId, Color color) {
    // A colour may be set before CreateBanner: it is remembered, but the entry is not marked as
    // created, so ShowBanner still refuses it.
    Banner& banner = _banners[adUnitId];
    banner.background = color;
    RefreshBannerView(adUnitId);
}

void OfflineMediationSdk::ShowBanner(const std::string& adUnitId) {
    auto it = _banners.find(adUnitId);
    if (it == _banners.end() || !it->second.created) {
        Log::Warning("Mediation SDK: ShowBanner for a banner that was never created");
        return;
    }
    it->second.showing = true;
    RefreshBannerView(adUnitId);
}

void OfflineMediationSdk::HideBanner(const std::string& adUnitId) {
    auto it = _banners.find(adUnitId);
    // Hiding an unknown banner is silently ignored, unlike showing one, which logs a warning.
    if (it == _banners.end()) return;
    it->second.showing = false;
    RefreshBannerView(adUnitId);
}

void OfflineMediationSdk::RefreshBannerView(const std::string& adUnitId) {
    Banner& banner = _banners[adUnitId];
    SimulatedBannerView* view = banner.view.Get();
    // In scripted presentation the banner is just the recorded state, which the inspection methods
    // can still read.
    if (_presentation != MediationPresentation::View || !Runtime::Exists()) return;
    // The view is made the first time the banner has to be seen; until then position and colour
    // wait in the entry.
    if (!view && banner.showing) {
        view = SimulatedBannerView::Create();
        banner.view = view;
    }
    // A hidden banner keeps its view, which is told to stop showing and is used again next time.
    if (view) view->Present(banner.showing, banner.position, banner.background);
}

// ---------------------------------------------------------------- inspection

int OfflineMediationSdk::LoadRequestCount(const std::string& adUnitId) const {
    auto it = _units.find(adUnitId);
    return it == _units.end() ? 0 : it->second.loadRequests;
}

int OfflineMediationSdk::ShowRequestCount(const std::string& adUnitId) const {
    auto it = _units.find(adUnitId);
    return it == _units.end() ? 0 : it->second.showRequests;
}

// Counts Displayed events, so shows that were refused or failed are not included.
int OfflineMediationSdk::DisplayedCount(MediationAdFormat format) const {
    auto it = _displayed.find(format);
    return it == _displayed.end() ? 0 : it->second;
}

bool OfflineMediationSdk::IsLoading(const std::string& adUnitId) const {
    auto it = _units.find(adUnitId);
    return it != _units.end() && it->second.loading;
}

bool OfflineMediationSdk::IsBannerCreated(const std::string& adUnitId) const {
    auto it = _banners.find(adUnitId);
    return it != _banners.end() && it->second.created;
}

bool OfflineMediationSdk::IsBannerShowing(const std::string& adUnitId) const {
    auto it = _banners.find(adUnitId);
    return it != _banners.end() && it->second.showing;
}

MediationBannerPosition OfflineMediationSdk::GetBannerPosition(const std::string& adUnitId) const {
    auto it = _banners.find(adUnitId);
    // An unknown banner reports BottomCenter, so check IsBannerCreated to tell that from a real
    // position.
    return it == _banners.end() ? MediationBannerPosition::BottomCenter : it->second.position;
}

Color OfflineMediationSdk::GetBannerBackgroundColor(const std::string& adUnitId) const {
    auto it = _banners.find(adUnitId);
    // Fully transparent black stands for a banner that has no entry.
    return it == _banners.end() ? Color(0, 0, 0, 0) : it->second.background;
}

} // namespace engine
