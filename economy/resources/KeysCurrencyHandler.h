#pragma once
// The balance of keys, spent in the chest room (reward type "Key").
#include "engine/core/TypeInfo.h"
#include "economy/resources/CurrencyHandler.h"

class KeysCurrencyHandler : public CurrencyHandler<KeysCurrencyHandler> {
    ENGINE_TYPE(KeysCurrencyHandler, CurrencyHandler<KeysCurrencyHandler>)
public:
    static constexpr const char* Key = "keys_currency";
    std::string SaveKey() const override { return Key; }

    static void Reflect(engine::Reflector<KeysCurrencyHandler>& r) { ReflectCurrency(r); }
};
