#pragma once
// A reward that pays an amount into a currency account: what lets a grant go
// into a CurrencyTransaction together with the keys that record it.
#include <cstdint>

class CurrencyAccount;

class ICurrencyReward {
public:
    virtual ~ICurrencyReward() = default;
    /// The account Collect() would pay into; nullptr when it has none.
    virtual CurrencyAccount* Account() const = 0;
    /// What Collect() would pay (amount x multiplier).
    virtual int32_t AmountToAdd() const = 0;
};
