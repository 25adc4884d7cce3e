#pragma once
// The mobile-analytics SDK as the game sees it: named events, with or
// without parameters, buffered until the SDK sends them. Reached through
// AnalyticsSdk::Get(); JsonlAnalyticsSdk is the offline back end.
#include "engine/platform/AnalyticsParameters.h"

#include <string_view>

namespace engine {

class IAnalyticsSdk {
public:
    virtual ~IAnalyticsSdk() = default;

    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ReportEvent(std::string_view eventName) = 0;
    /// Parameters are reported in their order.
    virtual void ReportEvent(std::string_view eventName, const AnalyticsParameters& parameters) = 0;
    /// Sends the buffered events now (the game calls it at level ends and
    /// when it loses focus, pauses or quits).
    virtual void SendEventsBuffer() = 0;
};

} // namespace engine
