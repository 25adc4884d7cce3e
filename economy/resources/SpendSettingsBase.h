#pragma once
// How a button pays for something (coins at a rising price, a rewarded
// advert). The button initializes it when shown and disposes it when hidden.
//
// SpendOffsetMultiplier (how many times this price has risen) is the
// player's state, kept in the default save file under OffsetSaveKey(), not
// on the shared asset: two buttons sharing one asset show and charge the
// same price, and the price survives a restart.
#include "engine/core/TypeInfo.h"
#include "core/utils/Event.h"

#include "engine/data/Asset.h"

#include <cstdint>
#include <functional>
#include <string>

class SpendSettingsBase : public engine::Asset {
    ENGINE_TYPE(SpendSettingsBase, engine::Asset)
public:
    /// Raised when what the button shows may have changed (price, affordability).
    Event<> OnRefresh;

    virtual std::string Text() const = 0;
    virtual bool CanSpend() const = 0;
    int32_t SpendOffsetMultiplier() const;
    /// Stored at once; a negative value is refused with an error.
    void SetSpendOffsetMultiplier(int32_t value);
    virtual void Initialize() {}
    virtual void Dispose() {}
    /// Pays; `callback` (may be empty) gets true when the payment was made.
    virtual void TrySpend(std::function<void(bool)> callback);
    void InvokeRefresh() { OnRefresh.Invoke(); }

    /// Designer key of the price step in the default save file; when empty,
    /// the asset's resource path + "_spend_offset".
    std::string _offsetSaveKey;
    std::string OffsetSaveKey() const;

    static void Reflect(engine::Reflector<SpendSettingsBase>& r);

private:
    int32_t _unsavedOffset = 0; // an inline asset (no path, no key) keeps it in memory
};
