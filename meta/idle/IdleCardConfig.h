#pragma once
// One upgrade card of the catalogue (designer data). Levels L are 1-based;
// a card's stored level a is shown as level a + 1 and its next upgrade costs
// Price(a + 1).
#include "engine/data/Reflect.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Sprite;
}

struct IdleCardConfig {
    std::string idleType;
    std::shared_ptr<engine::Sprite> cardBackground;
    std::shared_ptr<engine::Sprite> disabledCardBackground;
    std::shared_ptr<engine::Sprite> cardIcon;
    std::shared_ptr<engine::Sprite> disabledCardIcon;
    /// Header text of the card ("Income").
    std::string name;
    /// The card's slot, 0 .. cards - 1.
    int32_t positionIndex = 0;
    /// Coins of the first upgrade (ballpark 50..500) and the rise per level.
    int32_t startPrice = 0;
    int32_t priceChangeValue = 0;
    /// Coins per unit of absence at level 1 (a "Moneys" card) and the rise per level.
    float startModificator = 0;
    float modificatorChangeValue = 0;
    /// The last level shown; a card whose stored level a has a + 1 >= maxLevel is at its end.
    int32_t maxLevel = 1;

    /// startPrice + (L - 1) * priceChangeValue, saturated at the 32-bit range.
    int32_t Price(int32_t level) const;
    float Modificator(int32_t level) const { return startModificator + modificatorChangeValue * float(level - 1); }
    /// True when stored level `level` shows the last level or beyond (data may lower maxLevel later).
    bool IsMaxLevel(int32_t level) const { return int64_t(level) + 1 >= maxLevel; }

    static void Reflect(engine::Reflector<IdleCardConfig>& r);
};
