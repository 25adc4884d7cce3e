#pragma once
// The win's own coins as the plain side of the win screen's choice. They
// were paid when the level was won (so that a kill on the win screen loses
// nothing); choosing them adds nothing more and closes the advert offer.
#include "economy/rewards/LevelPayment.h"
#include "economy/rewards/LevelRewardsManager.h"
#include "economy/resources/MainCurrencyRewardSO.h"

class WinCoinsReward : public MainCurrencyRewardSO {
public:
    explicit WinCoinsReward(const LevelPayment& payment) : _payment(payment) { amountToAdd = payment.Coins; }
    void Collect() override { LevelRewardsManager::Instance()->CloseAdvertOffer(_payment); }
    bool AddToTransaction(CurrencyTransaction&) override { return false; }

private:
    LevelPayment _payment;
};
