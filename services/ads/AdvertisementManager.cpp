#include "services/ads/AdvertisementManager.h"

#include "engine/data/Reflect.h"

ENGINE_REGISTER(AdvertisementManager)

void AdvertisementManager::Initialize() {
    engine::Log::Info("Advertising: starting the offline back end");
    StartRoutine([](AdvertisementManager* self) -> engine::Routine {
        co_await engine::NextFrame();
        self->_initialized = true;
        self->OnInitialized.Invoke();
    }(this));
}
