#pragma once
// The advert side of the win screen's choice: reads as the larger sum and,
// collected, tops the coins already paid for the win up to it (once).
#include "economy/rewards/LevelPayment.h"
#include "economy/rewards/LevelRewardsManager.h"
#include "economy/resources/MainCurrencyRewardSO.h"

class WinAdvertCoinsReward : public MainCurrencyRewardSO {
public:
    explicit WinAdvertCoinsReward(const LevelPayment& payment) : _payment(payment) { amountToAdd = payment.AdvertCoins; }
    void Collect() override { _paid = LevelRewardsManager::Instance()->PayAdvertTopUp(_payment); }
    bool AddToTransaction(CurrencyTransaction&) override { return false; }
    /// Coins added on top of the win's own ones.
    int32_t TopUp() const { return _payment.AdvertCoins - _payment.Coins; }
    bool WasPaid() const { return _paid; }
    const LevelPayment& Payment() const { return _payment; }

private:
    LevelPayment _payment;
    bool _paid = false;
};
