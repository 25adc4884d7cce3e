#pragma once
#include <cstdint>
#include <string>

/// What one won level paid.
struct LevelPayment {
    std::string LevelType;
    int32_t Coins = 0;
    int32_t Keys = 0;
    /// The coins a watched advert would make of this win (0: no offer).
    int32_t AdvertCoins = 0;
    /// Counts the run's payments; names this one for its advert top-up.
    int Number = 0;
    /// The balances right after the payment.
    int32_t CoinsBalance = 0;
    int32_t KeysBalance = 0;
};
