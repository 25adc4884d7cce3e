/*
 * Makes a new log back end on each call; keeping a single one is the job of
 * AnalyticsSettingsBase::Implementation.
 */
#include "services/analytics/EditorAnalyticsSettings.h"

#include "services/analytics/EditorAnalyticsImplementation.h"

#include "engine/data/Reflect.h"

ENGINE_REGISTER(EditorAnalyticsSettings)

std::shared_ptr<IAnalyticsImplementation> EditorAnalyticsSettings::NewImplementation() const {
    return std::make_shared<EditorAnalyticsImplementation>();
}
