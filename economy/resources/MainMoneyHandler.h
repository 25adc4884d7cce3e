#pragma once
// The balance of coins, the main currency (reward type "Main").
#include "engine/core/TypeInfo.h"
#include "economy/resources/CurrencyHandler.h"

class MainMoneyHandler : public CurrencyHandler<MainMoneyHandler> {
    ENGINE_TYPE(MainMoneyHandler, CurrencyHandler<MainMoneyHandler>)
public:
    static constexpr const char* Key = "CURRENCY_MAIN";
    std::string SaveKey() const override { return Key; }

    static void Reflect(engine::Reflector<MainMoneyHandler>& r) { ReflectCurrency(r); }
};
