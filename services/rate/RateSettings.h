#pragma once
// The store pages the rate-us prompt sends a high mark to.
#include "engine/data/Asset.h"

#include <string>

class RateSettings : public engine::Asset {
    ENGINE_TYPE(RateSettings, engine::Asset)
public:
    /// The prompt may always be shown (a designer's check of the popup).
    bool TestShow = false;
    /// Store page addresses (https).
    std::string androidAppLink;
    std::string iOSAppLink;

    const std::string& AppLink() const { return androidAppLink; }

    static void Reflect(engine::Reflector<RateSettings>& r);
};
