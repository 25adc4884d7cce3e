#pragma once
// The attribution SDK's identifiers (Settings/AttributionAnalyticsData).
// The developer key is a secret of the game's account: it goes to the SDK
// and nowhere else, never to the log.
#include "engine/data/Asset.h"

#include <string>

class AttributionAnalyticsData : public engine::Asset {
    ENGINE_TYPE(AttributionAnalyticsData, engine::Asset)
public:
    /// The SDK developer key, about 22 letters and digits.
    std::string attributionDevKey;
    /// The store id of the iOS build; not read on this platform.
    std::string appleAppID;
    /// The Android application id; not read by the game.
    std::string androidPackageName;

    static void Reflect(engine::Reflector<AttributionAnalyticsData>& r);
};
