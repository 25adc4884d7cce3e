#pragma once
// A settings asset that makes one analytics back end. The asset owns the back
// end and hands out the same object every time, so an asset listed twice in
// AnalyticsManager is one back end listed twice.
#include "services/analytics/IAnalyticsImplementation.h"

#include "engine/data/Asset.h"

#include <memory>

class AnalyticsSettingsBase : public engine::Asset {
    ENGINE_TYPE(AnalyticsSettingsBase, engine::Asset)
public:
    /// The cached back end, made by NewImplementation on the first call.
    std::shared_ptr<IAnalyticsImplementation> Implementation();
    /// A new back end object (not cached).
    virtual std::shared_ptr<IAnalyticsImplementation> NewImplementation() const = 0;

private:
    std::shared_ptr<IAnalyticsImplementation> _implementation;
};
