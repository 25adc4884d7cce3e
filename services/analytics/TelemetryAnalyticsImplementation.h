#pragma once
// The back end that reports to the mobile-analytics SDK (engine::AnalyticsSdk;
// offline, it appends to analytics/events.jsonl in the save folder).
#include "services/analytics/IAnalyticsImplementation.h"

class TelemetryAnalyticsImplementation : public IAnalyticsImplementation {
public:
    AnalyticsType Type() const override { return AnalyticsType::Telemetry; }
    void Initialize() override;
    void SendEvent(std::string_view eventName) override;
    void SendEvent(std::string_view eventName, const engine::AnalyticsParameters& dictionary) override;
    void ForceSendAll() override;
};
