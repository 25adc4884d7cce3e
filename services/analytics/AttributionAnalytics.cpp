#include "services/analytics/AttributionAnalytics.h"

#include "engine/data/Reflect.h"

ENGINE_REGISTER(AttributionAnalytics)

void AttributionAnalytics::InitializeSdk() {
    _started = true;
    engine::Log::Info("Attribution: SDK started");
}
