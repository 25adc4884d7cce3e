#pragma once
// The country lookup's address and the answer used when it cannot be had.
#include "services/remote/GeoDataInfo.h"
#include "services/remote/RemoteSettingsBase.h"

class LocationRemoteSettings : public RemoteSettingsBase<GeoDataInfo> {
    ENGINE_TYPE(LocationRemoteSettings, RemoteSettingsBase<GeoDataInfo>)
public:
    static void Reflect(engine::Reflector<LocationRemoteSettings>& r);
};
