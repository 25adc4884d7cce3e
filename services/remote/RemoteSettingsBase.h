#pragma once
// A settings asset naming a remote JSON document and the value used when it
// cannot be had: {"uri": "https://...", "defaultValue": {...}}. A concrete
// asset derives with its T and lists the two fields in its Reflect:
//
//   class LocationRemoteSettings : public RemoteSettingsBase<GeoDataInfo> { ... };
#include "engine/data/Asset.h"

#include <string>

template <class T>
class RemoteSettingsBase : public engine::Asset {
public:
    using ValueType = T;

    /// Address of the document: https (http only for loopback test servers).
    const std::string& Uri() const { return uri; }
    const T& DefaultValue() const { return defaultValue; }

    std::string uri;
    T defaultValue{};
};
