#pragma once
// A settings asset that makes one advert back end. The asset owns the back
// end and hands out the same object every time.
#include "services/ads/AdvertisementImplemantationBase.h"

#include "engine/data/Asset.h"
#include "engine/math/Color.h"

#include <memory>

class AdvertisementSettingsBase : public engine::Asset {
    ENGINE_TYPE(AdvertisementSettingsBase, engine::Asset)
public:
    /// Opens the SDK's mediation debugger once it is up; never on in shipped data.
    bool UseDebug = false;
    /// Behind the banner, across the screen's width.
    engine::Color BannerBackgroundColor = engine::Color(0, 0, 0, 0);

    /// The cached back end, made by NewImplementation on the first call.
    std::shared_ptr<AdvertisementImplemantationBase> Implementation();
    /// A new back end object (not cached).
    virtual std::shared_ptr<AdvertisementImplemantationBase> NewImplementation() const = 0;

    static void Reflect(engine::Reflector<AdvertisementSettingsBase>& r);

private:
    std::shared_ptr<AdvertisementImplemantationBase> _implementation;
};
