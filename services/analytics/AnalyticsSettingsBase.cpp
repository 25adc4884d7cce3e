/*
 * Makes an asset's back end on the first request and keeps it; a null result is tried again on the
 * next call.
 */
#include "services/analytics/AnalyticsSettingsBase.h"

#include "engine/data/Reflect.h"

ENGINE_REGISTER(AnalyticsSettingsBase)

std::shared_ptr<IAnalyticsImplementation> AnalyticsSettingsBase::Implementation() {
    if (!_implementation) _implementation = NewImplementation();
    return _implementation;
}
