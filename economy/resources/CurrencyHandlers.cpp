/*
 * Registers the currency data asset, its three handlers and a test component with the engine, and
 * lists the asset's two designer fields.
 */
#include "economy/resources/CurrencyDataSO.h"
#include "economy/resources/KeysCurrencyHandler.h"
#include "economy/resources/MainMoneyHandler.h"
#include "economy/resources/PremiumMoneyHandler.h"
#include "economy/resources/TestAddMoney.h"

#include "engine/data/Reflect.h"
#include "engine/ui/Sprite.h"

ENGINE_REGISTER(CurrencyDataSO)
ENGINE_REGISTER(MainMoneyHandler)
ENGINE_REGISTER(KeysCurrencyHandler)
ENGINE_REGISTER(PremiumMoneyHandler)
ENGINE_REGISTER(TestAddMoney)

void CurrencyDataSO::Reflect(engine::Reflector<CurrencyDataSO>& r) {
    // Each string names its field to the engine separately from the C++ member.
    r.Field("defaultValue", &CurrencyDataSO::defaultValue).Field("sprite", &CurrencyDataSO::sprite);
}
