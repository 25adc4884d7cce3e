/*
 * Forwards start-up, events and flushes to the engine's analytics SDK, looked up anew on each
 * call, and holds no state itself. Exceptions pass through to AnalyticsManager, which logs them.
 */
#include "services/analytics/TelemetryAnalyticsImplementation.h"

#include "engine/platform/AnalyticsSdk.h"

void TelemetryAnalyticsImplementation::Initialize() { engine::AnalyticsSdk::Get().Initialize(); }

void TelemetryAnalyticsImplementation::SendEvent(std::string_view eventName) {
    engine::AnalyticsSdk::Get().ReportEvent(eventName);
}

void TelemetryAnalyticsImplementation::SendEvent(std::string_view eventName,
                                                 const engine::AnalyticsParameters& dictionary) {
    engine::AnalyticsSdk::Get().ReportEvent(eventName, dictionary);
}

void TelemetryAnalyticsImplementation::ForceSendAll() { engine::AnalyticsSdk::Get().SendEventsBuffer(); }
