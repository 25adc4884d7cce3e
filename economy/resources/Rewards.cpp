/*
 * Registers the reward types, exposes the coin amount to designers and takes the coin reward's
 * picture from the coin handler's currency data.
 */
#include "economy/resources/MainCurrencyRewardSO.h"
#include "economy/resources/RewardSO.h"

#include "engine/data/Reflect.h"
#include "engine/ui/Sprite.h"

ENGINE_REGISTER(RewardSO)
ENGINE_REGISTER(MainCurrencyRewardSO)

void MainCurrencyRewardSO::Reflect(engine::Reflector<MainCurrencyRewardSO>& r) {
    r.Field("amountToAdd", &MainCurrencyRewardSO::amountToAdd);
}

std::shared_ptr<engine::Sprite> MainCurrencyRewardSO::Sprite() const {
    CurrencyDataSO* data = MainMoneyHandler::Instance()->CurrencyData();
    // Without currency data the sprite is null.
    return data ? data->Sprite() : nullptr;
}
