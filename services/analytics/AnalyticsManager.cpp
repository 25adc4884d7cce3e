#include "services/analytics/AnalyticsManager.h"

#include "engine/data/Reflect.h"

ENGINE_REGISTER(AnalyticsManager)

void AnalyticsManager::Initialize() { engine::Log::Info("Analytics: started"); }
