#pragma once
// The kill test's idle income: an income card at level 1 paying 10 an hour,
// and two cheap cards bought in turn, so that the loop's balance follows
// from the levels and the collections found on disk:
//   coins = kCoins - kForcePrice x Force - kSpeedPrice x Speed + kIncome x collections
// where collections are the whole hours from kStart to the last collection.
#include "meta/idle/IdleSettings.h"
#include "meta/idle/IdleTypes.h"

#include "engine/calendar/DateTime.h"

#include <memory>

namespace idle_kill {

constexpr int32_t kCoins = 100000;
constexpr int32_t kForcePrice = 3;
constexpr int32_t kSpeedPrice = 5;
constexpr int32_t kIncome = 10;

inline engine::DateTime Start() { return engine::DateTime(2026, 6, 1, 8, 0); }

inline std::shared_ptr<IdleSettings> Catalogue() {
    auto s = std::make_shared<IdleSettings>();
    auto card = [](const char* type, int slot, int32_t price, float modificator) {
        IdleCardConfig c;
        c.idleType = type;
        c.positionIndex = slot;
        c.startPrice = price;
        c.startModificator = modificator;
        c.maxLevel = 1000000;
        return c;
    };
    s->idleCardConfigs = {card(IdleTypes::IdleMoneys, 0, 0, float(kIncome)), card(IdleTypes::Force, 1, kForcePrice, 0),
                          card(IdleTypes::Speed, 2, kSpeedPrice, 0)};
    return s;
}

struct Found {
    int32_t coins = 0, force = 0, speed = 0, collections = 0;
    bool Consistent() const { return coins == kCoins - kForcePrice * force - kSpeedPrice * speed + kIncome * collections; }
    int Operations() const { return force + speed + collections; }
};

} // namespace idle_kill
