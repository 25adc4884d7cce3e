/*
 * Registers the settings type with the engine and builds a new, separately owned back end on every
 * NewImplementation call.
 */
#include "services/analytics/TelemetryAnalyticsSettings.h"

#include "services/analytics/TelemetryAnalyticsImplementation.h"

#include "engine/data/Reflect.h"

ENGINE_REGISTER(TelemetryAnalyticsSettings)

std::shared_ptr<IAnalyticsImplementation> TelemetryAnalyticsSettings::NewImplementation() const {
    return std::make_shared<TelemetryAnalyticsImplementation>();
}
