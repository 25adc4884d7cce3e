#pragma once
// Pays in coins: SpendValue = _mainCurrencyValue + SpendOffsetMultiplier x
// _increaseDeltaValue (the price rises by a step each time the caller counts
// one more purchase).
#include "engine/core/TypeInfo.h"
#include "economy/resources/SpendSettingsBase.h"

#include "core/utils/Event.h"

class SpendMainCurrencySettings : public SpendSettingsBase {
    ENGINE_TYPE(SpendMainCurrencySettings, SpendSettingsBase)
public:
    /// Base price in coins (hundreds).
    int32_t _mainCurrencyValue = 0;
    /// Price step in coins per SpendOffsetMultiplier.
    int32_t _increaseDeltaValue = 0;

    /// The price now, saturated.
    virtual int32_t SpendValue() const;
    std::string Text() const override { return std::to_string(SpendValue()); }
    bool CanSpend() const override;
    /// Listens to the coin balance: every change raises OnRefresh. Buttons
    /// sharing the asset each initialize and dispose it; it listens while any does.
    void Initialize() override;
    void Dispose() override;
    void TrySpend(std::function<void(bool)> callback) override;

    static void Reflect(engine::Reflector<SpendMainCurrencySettings>& r);

private:
    EventToken _balanceToken;
    int _users = 0;
};
