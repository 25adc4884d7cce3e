#pragma once
// Coins as a reward ({"type": "MainCurrencyRewardSO", "fields": {"amountToAdd": 50}}).
#include "engine/core/TypeInfo.h"
#include "economy/resources/CurrencyRewardSO.h"
#include "economy/resources/MainMoneyHandler.h"
#include "economy/resources/RewardTypes.h"

class MainCurrencyRewardSO : public CurrencyRewardSO<MainMoneyHandler> {
    ENGINE_TYPE(MainCurrencyRewardSO, RewardSO)
public:
    bool CanCollect() const override { return true; }
    float RewardWeight() const override { return 0; }
    std::string RewardType() const override { return RewardTypes::CurrencyMain; }
    std::shared_ptr<engine::Sprite> Sprite() const override;
    std::string Text() const override { return "Coins"; }
    MainMoneyHandler* Handler() const override { return MainMoneyHandler::Instance(); }
    /// The designer amount in decimal digits (the multiplier is not shown).
    std::string ToString() const { return std::to_string(amountToAdd); }

    static void Reflect(engine::Reflector<MainCurrencyRewardSO>& r);
};
