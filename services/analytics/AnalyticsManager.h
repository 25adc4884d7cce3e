#pragma once
// Level and advert events for analytics; started after advertising is up.
#include "core/bootstrap/SingletonBehaviour.h"

class AnalyticsManager : public SingletonBehaviour<AnalyticsManager> {
    ENGINE_TYPE(AnalyticsManager, SingletonBehaviour<AnalyticsManager>)
public:
    void Initialize() override;
};
