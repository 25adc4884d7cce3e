#pragma once
// The one door to analytics: forwards named events with their parameters to
// every listed back end whose type is in the send's mask, in list order.
//
//   auto params = AnalyticsEvents::LevelStartParameters(info);
//   AnalyticsManager::Instance()->SendEvent(AnalyticsKeys::Levels::LevelStart, params, AnalyticsType::All);
//   AnalyticsManager::Instance()->ForceSendAllEvents();
//
// A back end that throws is logged with the event's name and the others
// still get the event. Buffered events are pushed out when the application
// loses focus, pauses or quits.
#include "core/bootstrap/SingletonBehaviour.h"
#include "services/analytics/AnalyticsSettingsBase.h"
#include "services/analytics/AnalyticsType.h"
#include "services/analytics/IAnalyticsImplementation.h"

#include "engine/platform/AnalyticsParameters.h"

#include <memory>
#include <string_view>
#include <vector>

class AnalyticsManager : public SingletonBehaviour<AnalyticsManager> {
    ENGINE_TYPE(AnalyticsManager, SingletonBehaviour<AnalyticsManager>)
public:
    /// Settings assets used when the designer data leaves the fields out.
    static constexpr const char* DefaultTelemetrySettings = "Settings/TelemetryAnalyticsSettings";
    static constexpr const char* DefaultEditorSettings = "Settings/EditorAnalyticsSettings";

    /// Starts with the shipped back ends, the SDK then the log, when they exist.
    AnalyticsManager();

    /// Lists the back end of every asset in _availableAnalytics, then
    /// initialises them in that order.
    void Initialize() override;

    /// `dictionary` may be null (the back ends get the event without
    /// parameters); every sender in the game passes AnalyticsType::All.
    void SendEvent(std::string_view eventName, const engine::AnalyticsParameters* dictionary, AnalyticsType types);
    void SendEvent(std::string_view eventName, const engine::AnalyticsParameters& dictionary,
                   AnalyticsType types = AnalyticsType::All) {
        SendEvent(eventName, &dictionary, types);
    }
    void SendEvent(std::string_view eventName, AnalyticsType types = AnalyticsType::All) {
        SendEvent(eventName, nullptr, types);
    }
    /// Asks every back end, whatever its type, to push its buffer.
    void ForceSendAllEvents();

    /// True when the log back end's settings are set (nothing in the game reads it).
    bool ShouldIncludeEditor() const { return _editorSettings != nullptr; }
    const std::vector<std::shared_ptr<IAnalyticsImplementation>>& CurrentImplementations() const {
        return _currentImplementations;
    }

    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    /// Back ends by their settings assets; the order is the order of delivery.
    std::vector<std::shared_ptr<AnalyticsSettingsBase>> _availableAnalytics;
    /// The log back end's settings; listing it in _availableAnalytics is what turns it on.
    std::shared_ptr<AnalyticsSettingsBase> _editorSettings;

    static void Reflect(engine::Reflector<AnalyticsManager>& r);

private:
    std::vector<std::shared_ptr<IAnalyticsImplementation>> _currentImplementations;
};
