#pragma once
// A back end that records what the manager asks of it (and can be told to
// throw), its settings asset, and a fixture with a pinned UTC clock.
#include "../support/EngineFixture.h"

#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AnalyticsSettingsBase.h"

#include "engine/calendar/SystemClock.h"
#include "engine/platform/AnalyticsParameters.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct BackEndCall {
    std::string backEnd;
    std::string operation; // "Initialize", "SendEvent", "ForceSendAll"
    std::string eventName;
    std::optional<engine::AnalyticsParameters> parameters; // absent: the parameterless SendEvent
};

/// Every call to a recording back end, in order; the fixture clears it.
std::vector<BackEndCall>& RecordedCalls();
/// The calls of one operation, as "backEnd" or "backEnd:event".
std::vector<std::string> CallsOf(const std::string& operation);

class RecordingAnalytics : public IAnalyticsImplementation {
public:
    RecordingAnalytics(std::string name, AnalyticsType type, std::string throwOn)
        : _name(std::move(name)), _type(type), _throwOn(std::move(throwOn)) {}

    AnalyticsType Type() const override { return _type; }
    void Initialize() override { Record("Initialize", "", nullptr); }
    void SendEvent(std::string_view eventName) override { Record("SendEvent", eventName, nullptr); }
    void SendEvent(std::string_view eventName, const engine::AnalyticsParameters& dictionary) override {
        Record("SendEvent", eventName, &dictionary);
    }
    void ForceSendAll() override { Record("ForceSendAll", "", nullptr); }

private:
    void Record(const std::string& operation, std::string_view eventName, const engine::AnalyticsParameters* p);

    std::string _name;
    AnalyticsType _type;
    std::string _throwOn; // an operation name, "any" for a non-std exception on every call
};

class RecordingAnalyticsSettings : public AnalyticsSettingsBase {
    ENGINE_TYPE(RecordingAnalyticsSettings, AnalyticsSettingsBase)
public:
    std::string _name;
    AnalyticsType _type = AnalyticsType::None;
    std::string _throwOn;

    std::shared_ptr<IAnalyticsImplementation> NewImplementation() const override {
        return std::make_shared<RecordingAnalytics>(_name, _type, _throwOn);
    }
    static void Reflect(engine::Reflector<RecordingAnalyticsSettings>& r);
};

std::shared_ptr<RecordingAnalyticsSettings> Recording(const std::string& name, AnalyticsType type,
                                                      const std::string& throwOn = "");

class AnalyticsFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        RecordedCalls().clear();
        engine::SystemClock::SetFixed(engine::DateTime(2024, 5, 1, 12, 0, 0));
    }
    void TearDown() override {
        EngineFixture::TearDown();
        engine::SystemClock::UseReal();
    }

    /// The manager as a scene object with these back ends, created and initialised.
    AnalyticsManager* MakeManager(std::vector<std::shared_ptr<AnalyticsSettingsBase>> available);

    std::filesystem::path EventsFile() const { return saveDir / "analytics" / "events.jsonl"; }
    /// The lines of the events file; none when it does not exist.
    std::vector<std::string> EventLines() const;
};
