#pragma once
#include <cstdint>

/// One balance change of a currency: what it was and what it is now.
struct CurrencyUpdateData {
    int32_t newBalance = 0;
    int32_t oldBalance = 0;

    CurrencyUpdateData() = default;
    CurrencyUpdateData(int32_t newValue, int32_t oldValue) : newBalance(newValue), oldBalance(oldValue) {}
};
