#pragma once
// The balance of the premium currency, a price type of the shop.
#include "engine/core/TypeInfo.h"
#include "economy/resources/CurrencyHandler.h"

class PremiumMoneyHandler : public CurrencyHandler<PremiumMoneyHandler> {
    ENGINE_TYPE(PremiumMoneyHandler, CurrencyHandler<PremiumMoneyHandler>)
public:
    static constexpr const char* Key = "CURRENCY_PREMIUM";
    std::string SaveKey() const override { return Key; }

    static void Reflect(engine::Reflector<PremiumMoneyHandler>& r) { ReflectCurrency(r); }
};
