#pragma once
// One analytics back end behind AnalyticsManager. A back end may throw from
// inside its SDK; the manager logs that and goes on with the others.
#include "services/analytics/AnalyticsType.h"

#include "engine/platform/AnalyticsParameters.h"

#include <string_view>

class IAnalyticsImplementation {
public:
    virtual ~IAnalyticsImplementation() = default;

    virtual AnalyticsType Type() const = 0;
    virtual void Initialize() = 0;
    /// An event without parameters.
    virtual void SendEvent(std::string_view eventName) = 0;
    virtual void SendEvent(std::string_view eventName, const engine::AnalyticsParameters& dictionary) = 0;
    /// Pushes buffered events out now.
    virtual void ForceSendAll() = 0;
};
