#pragma once
// The kill test's chest room: visits of 3 keys, three attempts of three
// chests (two opened by "adverts"), base prizes of 1 coin and a best prize of
// kBestCoins, so that what is on disk tells how much was paid and won:
//   coins = kVisitCoins x finished visits + (the open visit's draws, the best one kBestCoins)
// with paid visits = (kKeys - keys) / kPrice, finished = paid - (a visit is open).
#include "economy/resources/MainCurrencyRewardSO.h"
#include "meta/chests/ChestRoomSettings.h"

#include <cstdint>
#include <memory>

namespace chest_kill {

constexpr int32_t kKeys = 3000;
constexpr int32_t kPrice = 3;
constexpr int32_t kBestCoins = 100;
constexpr int32_t kDrawsPerVisit = 9;
constexpr int32_t kAddsPerVisit = 2;
constexpr int32_t kVisitCoins = kDrawsPerVisit - 1 + kBestCoins;

inline std::shared_ptr<ChestRoomSettings> Settings() {
    auto coins = [](int32_t amount) {
        auto r = std::make_shared<MainCurrencyRewardSO>();
        r->amountToAdd = amount;
        return r;
    };
    auto s = std::make_shared<ChestRoomSettings>();
    s->BaseRewards = {coins(1), coins(1)};
    s->FirstPriorityBestRewards = {coins(kBestCoins)};
    s->ShouldSpendAllCurrency = false;
    s->CurrencyForOpenRoom = kPrice;
    s->BestRewardAttemptIndexMin = 0;
    return s;
}

/// What a run found on disk (or reached): balances and the open visit.
struct Found {
    int32_t coins = 0, keys = 0, open = 0, drawn = 0, bestDrawn = 0, added = 0, shownOpened = 0;
    int32_t Paid() const { return (kKeys - keys) / kPrice; }
    int32_t Finished() const { return Paid() - open; }
    bool Consistent() const {
        if ((kKeys - keys) % kPrice != 0 || Finished() < 0) return false;
        if (!open) return drawn == 0 && coins == kVisitCoins * Finished();
        // Every draw of the open visit is one of its opened chests, and the openings follow the adverts.
        return shownOpened == drawn && drawn <= 3 * (1 + added) &&
               coins == kVisitCoins * Finished() + drawn + (kBestCoins - 1) * bestDrawn;
    }
    /// Each open, draw, advert and finish is one step, written once.
    int32_t Steps() const {
        return Paid() + Finished() * (1 + kDrawsPerVisit + kAddsPerVisit) + (open ? drawn + added : 0);
    }
};

} // namespace chest_kill
