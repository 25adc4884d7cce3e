#pragma once
// The device's country, from the lookup service named by its settings; the
// privacy consent asks it. A failed lookup answers with the settings'
// default (whose status is not "success").
#include "core/bootstrap/SingletonBehaviour.h"
#include "levels/catalogue/LocationRemoteSettings.h"

#include <functional>
#include <memory>

class LocationManager : public SingletonBehaviour<LocationManager> {
    ENGINE_TYPE(LocationManager, SingletonBehaviour<LocationManager>)
public:
    std::shared_ptr<LocationRemoteSettings> locationRemoteSettings;

    void GetGeographicalCoordinates(std::function<void(GeoDataInfo)> callback);

    static void Reflect(engine::Reflector<LocationManager>& r);
};
