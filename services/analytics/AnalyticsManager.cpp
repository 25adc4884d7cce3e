/*
 * Turns a list of settings assets into live analytics back ends and passes events and flushes to
 * each in turn. The constructor fills the list with the default assets, and Initialize makes the
 * back ends and starts them. Until Initialize has run the list of back ends is empty, so a send or
 * flush before it reaches nobody.
 */
#include "services/analytics/AnalyticsManager.h"

#include "engine/data/Reflect.h"
#include "engine/log/Log.h"

#include <exception>
#include <string>

ENGINE_REGISTER(AnalyticsManager)

namespace {
// Runs one back end's call; a throw is logged and goes no further, so one
// failing SDK never costs the other back ends their event.
template <class Call>
void Guarded(IAnalyticsImplementation& implementation, std::string_view what, Call&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        engine::Log::Error("AnalyticsManager: the " + ToString(implementation.Type()) + " back end failed on " +
                           std::string(what) + ": " + e.what());
    } catch (...) {
        // A thrown value that is not a std::exception has no message to read, so only the back end
        // and the call are logged.
        engine::Log::Error("AnalyticsManager: the " + ToString(implementation.Type()) + " back end failed on " +
                           std::string(what));
    }
}
} // namespace

void AnalyticsManager::Reflect(engine::Reflector<AnalyticsManager>& r) {
    r.Field("_availableAnalytics", &AnalyticsManager::_availableAnalytics)
        .Field("_editorSettings", &AnalyticsManager::_editorSettings);
}

AnalyticsManager::AnalyticsManager() {
    // Quiet when absent: a test's own data folder need not ship them.
    if (auto telemetry = engine::Resources::Load<AnalyticsSettingsBase>(DefaultTelemetrySettings))
        _availableAnalytics.push_back(telemetry);
    if (auto editor = engine::Resources::Load<AnalyticsSettingsBase>(DefaultEditorSettings)) {
        _availableAnalytics.push_back(editor);
        // This second pointer only answers ShouldIncludeEditor; delivery goes by the list, so
        // clearing the pointer alone does not stop the log back end.
        _editorSettings = editor;
    }
}

void AnalyticsManager::Initialize() {
    SingletonBehaviour<AnalyticsManager>::Initialize();
    // Unset slots and assets that make nothing are logged and skipped, so positions in the two
    // lists can differ: with slot 0 unset, the asset in slot 1 becomes back end 0.
    for (size_t i = 0; i < _availableAnalytics.size(); ++i) {
        const auto& settings = _availableAnalytics[i];
        if (!settings) {
            engine::Log::Error("AnalyticsManager: _availableAnalytics[" + std::to_string(i) + "] is not set");
            continue;
        }
        auto implementation = settings->Implementation();
        if (!implementation) {
            engine::Log::Error("AnalyticsManager: " + settings->GetResourcePath() + " made no back end");
            continue;
        }
        _currentImplementations.push_back(std::move(implementation));
    }
    // Starting is a separate pass, so the list is complete before the first back end runs. One
    // that throws here stays listed and is still offered later events.
    for (const auto& implementation : _currentImplementations)
        Guarded(*implementation, "Initialize", [&] { implementation->Initialize(); });
}

void AnalyticsManager::SendEvent(std::string_view eventName, const engine::AnalyticsParameters* dictionary,
                                 AnalyticsType types) {
    for (const auto& implementation : _currentImplementations) {
        // A back end is served when the mask holds all its bits: mask Editor (1) against Telemetry
        // (2) gives 0 and is skipped, while All (-1) keeps every bit.
        if (!HasAllFlags(types, implementation->Type())) continue;
        Guarded(*implementation, eventName, [&] {
            if (dictionary)
                implementation->SendEvent(eventName, *dictionary);
            else
                implementation->SendEvent(eventName);
        });
    }
}

void AnalyticsManager::ForceSendAllEvents() {
    for (const auto& implementation : _currentImplementations)
        Guarded(*implementation, "ForceSendAll", [&] { implementation->ForceSendAll(); });
}

void AnalyticsManager::OnApplicationFocus(bool focused) {
    // Only the loss of focus flushes; gaining it does nothing.
    if (!focused) ForceSendAllEvents();
}

void AnalyticsManager::OnApplicationPause(bool paused) {
    if (paused) ForceSendAllEvents();
}

void AnalyticsManager::OnApplicationQuit() { ForceSendAllEvents(); }
