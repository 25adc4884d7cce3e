#pragma once
// A headless game with the advert manager over the offline mediation SDK,
// its rules set per test, and every analytics event it sends recorded.
#include "../support/EngineFixture.h"

#include "core/save/StatisticsManager.h"
#include "media/sound/SoundManager.h"
#include "services/ads/AdvertisementManager.h"
#include "services/ads/MediationSettings.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AnalyticsSettingsBase.h"

#include "engine/mobile/MediationSdk.h"
#include "engine/mobile/OfflineMediationSdk.h"
#include "engine/platform/AnalyticsParameters.h"

#include <memory>
#include <string>
#include <vector>

struct SentEvent {
    std::string name;
    engine::AnalyticsParameters parameters;
    /// The parameter's text form ("" when absent).
    std::string Text(const std::string& key) const {
        const engine::AnalyticsValue* v = parameters.Find(key);
        return v ? v->ToString() : std::string();
    }
};

class RecordingAnalytics : public IAnalyticsImplementation {
public:
    explicit RecordingAnalytics(std::vector<SentEvent>& sink) : _sink(sink) {}
    AnalyticsType Type() const override { return AnalyticsType::Editor; }
    void Initialize() override {}
    void SendEvent(std::string_view name) override { _sink.push_back({std::string(name), {}}); }
    void SendEvent(std::string_view name, const engine::AnalyticsParameters& p) override {
        _sink.push_back({std::string(name), p});
    }
    void ForceSendAll() override {}

private:
    std::vector<SentEvent>& _sink;
};

class RecordingAnalyticsSettings : public AnalyticsSettingsBase {
    ENGINE_TYPE(RecordingAnalyticsSettings, AnalyticsSettingsBase)
public:
    std::vector<SentEvent>* sink = nullptr;
    std::shared_ptr<IAnalyticsImplementation> NewImplementation() const override {
        return std::make_shared<RecordingAnalytics>(*sink);
    }
};

class AdsFixture : public EngineFixture {
protected:
    static constexpr const char* kInter = "inter";
    static constexpr const char* kRewarded = "rewarded";
    static constexpr const char* kBanner = "banner";

    void SetUp() override;
    /// Another game from scratch (empty save folder) inside one test, for tables of cases.
    void FreshGame() {
        engine.reset();
        SetUp();
    }

    /// The rules of a test; change before MakeManager.
    std::shared_ptr<AdvertisementManagerSettings> rules;
    std::shared_ptr<MediationSettings> mediation;

    /// The manager as a scene object with `rules`, created and initialised.
    AdvertisementManager* MakeManager();
    /// MakeManager, then frames until the back end is up and both adverts are loaded.
    AdvertisementManager* ReadyManager();
    /// A sound manager like the main scene's, playing the main music; returns its unit.
    AudioSourceUnit* PlayMusic();
    engine::OfflineMediationSdk* Sdk() { return engine::MediationSdk::Offline(); }
    void CompleteLevels(int count) { StatisticsManager::Instance()->SetCompletedLevelsCount(count); }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    /// Names of the recorded events, in order.
    std::vector<std::string> EventNames() const;
    std::vector<SentEvent> EventsNamed(const std::string& name) const;

    std::vector<SentEvent> events;
};
