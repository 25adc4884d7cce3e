/*
 * Registers the three identifiers as reflected text fields under their member names; of these,
 * AttributionAnalytics reads attributionDevKey.
 */
#include "services/analytics/AttributionAnalyticsData.h"

#include "engine/data/Reflect.h"

ENGINE_REGISTER(AttributionAnalyticsData)

void AttributionAnalyticsData::Reflect(engine::Reflector<AttributionAnalyticsData>& r) {
    r.Field("attributionDevKey", &AttributionAnalyticsData::attributionDevKey)
        .Field("appleAppID", &AttributionAnalyticsData::appleAppID)
        .Field("androidPackageName", &AttributionAnalyticsData::androidPackageName);
}
