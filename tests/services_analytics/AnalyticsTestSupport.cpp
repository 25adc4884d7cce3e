/*
 * Recording back ends write their calls into one process-wide list, which tests read back as short
 * strings. Recording builds a settings asset, the manager gets a back end from it, and that back
 * end's operations go through Record. MakeManager puts such assets on a new manager component. The
 * list outlives an engine restart, so a test clears it where older calls would mix in.
 */
#include "AnalyticsTestSupport.h"

#include "engine/core/SceneObject.h"
#include "engine/data/Reflect.h"

#include <fstream>
#include <stdexcept>

ENGINE_REGISTER(RecordingAnalyticsSettings)

void RecordingAnalyticsSettings::Reflect(engine::Reflector<RecordingAnalyticsSettings>& r) {
    r.Field("_name", &RecordingAnalyticsSettings::_name)
        .Field("_type", &RecordingAnalyticsSettings::_type)
        .Field("_throwOn", &RecordingAnalyticsSettings::_throwOn);
}

std::vector<BackEndCall>& RecordedCalls() {
    static std::vector<BackEndCall> calls;
    return calls;
}

std::vector<std::string> CallsOf(const std::string& operation) {
    std::vector<std::string> out;
    for (const auto& c : RecordedCalls())
        if (c.operation == operation) out.push_back(c.eventName.empty() ? c.backEnd : c.backEnd + ":" + c.eventName);
    return out;
}

void RecordingAnalytics::Record(const std::string& operation, std::string_view eventName,
                                const engine::AnalyticsParameters* p) {
    BackEndCall call{_name, operation, std::string(eventName), std::nullopt};
    if (p) call.parameters = *p;
    // Stored before the throws below, so a failing call still counts as made.
    RecordedCalls().push_back(std::move(call));
    // An int, which a handler for std::exception does not catch.
    if (_throwOn == "any") throw 42;
    if (_throwOn == operation) throw std::runtime_error("the SDK is down");
}

std::shared_ptr<RecordingAnalyticsSettings> Recording(const std::string& name, AnalyticsType type,
                                                      const std::string& throwOn) {
    auto settings = std::make_shared<RecordingAnalyticsSettings>();
    settings->_name = name;
    settings->_type = type;
    settings->_throwOn = throwOn;
    return settings;
}

AnalyticsManager* AnalyticsFixture::MakeManager(std::vector<std::shared_ptr<AnalyticsSettingsBase>> available) {
    auto* object = engine::SceneObject::Create("AnalyticsManager");
    // Filled before Instance(), since the back ends are initialised by the time that call returns.
    object->AddComponent<AnalyticsManager>()->_availableAnalytics = std::move(available);
    return AnalyticsManager::Instance();
}

std::vector<std::string> AnalyticsFixture::EventLines() const {
    std::vector<std::string> lines;
    std::ifstream in(EventsFile());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}
