#pragma once
// A currency's persistent singleton (coins, keys, premium). Use it as
//
//   MainMoneyHandler* coins = MainMoneyHandler::Instance();
//   coins->AddResource(25);                     // a grant; written at once
//   if (coins->TrySpend(price)) { ... }         // false: not enough, nothing changed
//   auto token = coins->UpdateBalance.Add([](const CurrencyUpdateData& d) { ... });
//   coins->UpdateBalance.Remove(token);
//
// The balance lives in "СurrenciesData.sav" under SaveKey(); a new player
// starts with the currency data's DefaultValue (0 without data). Negative
// amounts are refused with an error; sums saturate (see CurrencyAccount).
#include "economy/resources/CurrencyAccount.h"
#include "economy/resources/CurrencyDataSO.h"
#include "economy/resources/ResourceHandler.h"

#include "engine/core/TypeInfo.h"
#include "engine/data/Reflect.h"

#include <cstdint>
#include <memory>
#include <string>

template <class T>
class CurrencyHandler : public ResourceHandler<T, int32_t>, public CurrencyAccount {
public:
    /// Default balance and icon; may be missing (the default is then 0).
    std::shared_ptr<CurrencyDataSO> _currencyData;

    CurrencyDataSO* CurrencyData() const { return _currencyData.get(); }

    void Initialize() override {
        ResourceHandler<T, int32_t>::Initialize(); // loads
        AnnounceLoaded();
    }
    void SaveData() override { SaveBalance(); }
    void LoadData() override { LoadBalance(DefaultBalance(_currencyData.get())); }

    /// Adds `addValue` (>= 0); see CurrencyAccount::Grant.
    void AddResource(const int32_t& addValue) override { Grant(addValue); }
    /// Removes `removeValue` (>= 0) without a balance check; see CurrencyAccount::Remove.
    void RemoveResource(const int32_t& removeValue) override { Remove(removeValue); }

    std::string AccountName() const override { return engine::ClassName<T>(); }

protected:
    /// The fields every currency handler shares, for the concrete class's Reflect.
    template <class R>
    static void ReflectCurrency(R& r) {
        r.Field("_currencyData", &CurrencyHandler::_currencyData);
    }
};
