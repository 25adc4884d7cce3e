/*
 * Registers the country lookup and its settings with the engine's reflection and passes each
 * request on to RemoteUtils.
 */
#include "levels/catalogue/LocationManager.h"
#include "levels/catalogue/LocationRemoteSettings.h"

#include "services/remote/RemoteUtils.h"

#include "engine/data/Reflect.h"

ENGINE_REGISTER(LocationRemoteSettings)
ENGINE_REGISTER(LocationManager)

void LocationRemoteSettings::Reflect(engine::Reflector<LocationRemoteSettings>& r) {
    r.Field("uri", &LocationRemoteSettings::uri).Field("defaultValue", &LocationRemoteSettings::defaultValue);
}

void LocationManager::Reflect(engine::Reflector<LocationManager>& r) {
    r.Field("locationRemoteSettings", &LocationManager::locationRemoteSettings);
}

// The callback is moved on rather than stored, so the manager itself keeps no state for a request.
void LocationManager::GetGeographicalCoordinates(std::function<void(GeoDataInfo)> callback) {
    RemoteUtils::GetRemoteInfo<GeoDataInfo>(locationRemoteSettings, std::move(callback));
}
