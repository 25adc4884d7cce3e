/*
 * Lets code that holds only an AnalyticsSettingsBase obtain this back end without naming its
 * concrete class.
 */
#pragma once
#include "services/analytics/AnalyticsSettingsBase.h"

/// Makes the mobile-analytics back end (TelemetryAnalyticsImplementation).
class TelemetryAnalyticsSettings : public AnalyticsSettingsBase {
    ENGINE_TYPE(TelemetryAnalyticsSettings, AnalyticsSettingsBase)
public:
    std::shared_ptr<IAnalyticsImplementation> NewImplementation() const override;
};
