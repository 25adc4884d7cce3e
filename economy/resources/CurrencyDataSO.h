#pragma once
// A currency's designer data ("Economy/MainCurrencyData"): the balance a new
// player starts with and the icon shown with the amount.
#include "engine/core/TypeInfo.h"
#include "engine/data/Asset.h"

#include <cstdint>
#include <memory>

namespace engine {
class Sprite;
}

class CurrencyDataSO : public engine::Asset {
    ENGINE_TYPE(CurrencyDataSO, engine::Asset)
public:
    /// Balance of a new player (coins: a few dozen; keys: 0). Never negative.
    int32_t defaultValue = 0;
    std::shared_ptr<engine::Sprite> sprite;

    int32_t DefaultValue() const { return defaultValue; }
    const std::shared_ptr<engine::Sprite>& Sprite() const { return sprite; }

    static void Reflect(engine::Reflector<CurrencyDataSO>& r);
};
