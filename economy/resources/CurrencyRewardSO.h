#pragma once
// A reward of some amount of a currency. RewardMultiplier (in memory only,
// 1 for each loaded asset) scales what Collect grants: 5 x 1.5 grants 8,
// 1 x 2.5 grants 2 (to the nearest whole number, halves to the even one).
#include "economy/resources/CurrencyMath.h"
#include "economy/resources/CurrencyTransaction.h"
#include "economy/resources/IHasAmount.h"
#include "economy/resources/RewardSO.h"

#include <cmath>
#include <cstdint>

template <class THandler>
class CurrencyRewardSO : public CustomizableRewardSO<THandler, int32_t>, public IHasAmount {
public:
    /// Designer amount (a few dozen coins).
    int32_t amountToAdd = 0;
    float RewardMultiplier = 1.0f;

    int32_t Amount() const override { return amountToAdd; }
    /// Amount x RewardMultiplier, rounded half to even, saturated.
    int32_t AmountToAdd() const {
        const double scaled = static_cast<double>(Amount()) * static_cast<double>(RewardMultiplier);
        if (std::isnan(scaled)) return 0;
        const double rounded = std::nearbyint(std::fmax(std::fmin(scaled, 4.0e9), -4.0e9));
        return CurrencyMath::Saturate(static_cast<int64_t>(rounded));
    }
    int32_t DataForAdd() const override { return AmountToAdd(); }
    bool AddToTransaction(CurrencyTransaction& pay) override {
        THandler* handler = this->Handler();
        if (!handler) return false;
        pay.Add(*handler, AmountToAdd());
        return true;
    }
};
