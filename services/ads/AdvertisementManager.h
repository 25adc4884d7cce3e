#pragma once
// The advert service. Initialize() starts the advert back end, which reports
// OnInitialized once it is up (a frame later with the offline back end).
#include "core/bootstrap/SingletonBehaviour.h"

#include "engine/core/Signal.h"

class AdvertisementManager : public SingletonBehaviour<AdvertisementManager> {
    ENGINE_TYPE(AdvertisementManager, SingletonBehaviour<AdvertisementManager>)
public:
    engine::Signal<> OnInitialized;
    bool IsInitialized() const { return _initialized; }

    void Initialize() override;

private:
    bool _initialized = false;
};
