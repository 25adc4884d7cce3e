#pragma once
// Buying a skin for coins in one save: the new coin balance, the skins
// family's keys and anything else that belongs to the purchase (a section's
// random-unlock count) go in one atomic replace of "СurrenciesData.sav", the
// file coins and skins share. A kill leaves either the old balance and no
// skin, or the new balance and the skin.
#include "engine/storage/SaveBatch.h"

#include <cstdint>
#include <functional>

class ISkinReward;

class SkinPurchase {
public:
    using Extra = std::function<void(engine::SaveBatch&)>;

    /// Spends `price` coins and owns (and, with `wear`, wears) the skin. False
    /// and nothing changed when the balance does not cover the price, the
    /// price is negative, the skin is owned already or the save failed.
    static bool BuyWithCoins(ISkinReward& skin, int32_t price, bool wear, const Extra& extra = {});
    /// Owns the skin (a paid advert, a deep link) with `extra` in the same save.
    static bool Grant(ISkinReward& skin, bool wear, const Extra& extra = {});
};
