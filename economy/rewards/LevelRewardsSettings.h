#pragma once
// What a won level pays, designer data ("Economy/LevelRewards"):
//   {"type": "LevelRewardsSettings", "fields": {
//      "_coinsByLevelType": [{"Type": "Default", "Coins": 20}, {"Type": "Boss", "Coins": 60}],
//      "_defaultCoins": 20, "_keysForPerfectFatality": 1}}
// With AdvertCoins above Coins, the win screen offers that larger sum for a
// rewarded advert instead of the plain coins.
#include "engine/core/TypeInfo.h"
#include "engine/data/Asset.h"

#include <cstdint>
#include <string>
#include <vector>

class LevelRewardsSettings : public engine::Asset {
    ENGINE_TYPE(LevelRewardsSettings, engine::Asset)
public:
    struct LevelTypeReward {
        /// One of LevelTypes ("Default", "Bonus", "Boss").
        std::string Type;
        /// Coins for a win of that type (tens).
        int32_t Coins = 0;
        /// Coins instead, for a rewarded advert (about three times Coins); 0: no offer.
        int32_t AdvertCoins = 0;
        static void Reflect(engine::Reflector<LevelTypeReward>& r);
    };

    std::vector<LevelTypeReward> _coinsByLevelType;
    /// Coins for a win of a type not listed.
    int32_t _defaultCoins = 0;
    /// Advert coins of a type not listed; 0: no offer.
    int32_t _defaultAdvertCoins = 0;
    /// Keys for a boss fatality graded Perfect.
    int32_t _keysForPerfectFatality = 1;

    /// Coins a win of `levelType` pays (first matching entry).
    int32_t CoinsFor(const std::string& levelType) const;
    /// Coins a win of `levelType` pays for a watched advert instead (first matching entry).
    int32_t AdvertCoinsFor(const std::string& levelType) const;

    static void Reflect(engine::Reflector<LevelRewardsSettings>& r);
};
