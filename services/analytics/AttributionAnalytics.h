#pragma once
// Install attribution and deep links; its SDK starts after advertising.
#include "core/bootstrap/SingletonBehaviour.h"

class AttributionAnalytics : public SingletonBehaviour<AttributionAnalytics> {
    ENGINE_TYPE(AttributionAnalytics, SingletonBehaviour<AttributionAnalytics>)
public:
    void InitializeSdk();
    bool IsSdkStarted() const { return _started; }

private:
    bool _started = false;
};
