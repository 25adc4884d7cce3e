/*
 * Declares the settings asset through which AnalyticsManager obtains the log back end when the
 * asset is listed.
 */
#pragma once
#include "services/analytics/AnalyticsSettingsBase.h"

/// Makes the log back end (EditorAnalyticsImplementation).
class EditorAnalyticsSettings : public AnalyticsSettingsBase {
    ENGINE_TYPE(EditorAnalyticsSettings, AnalyticsSettingsBase)
public:
    std::shared_ptr<IAnalyticsImplementation> NewImplementation() const override;
};
