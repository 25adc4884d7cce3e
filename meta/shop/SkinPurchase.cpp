/*
 * Sells or grants a skin as one all-or-nothing step. Both public calls end in Commit, which
 * gathers the new balance, the skins data and the caller's extra keys in one batch. The skins data
 * changes in memory before the write and is rolled back if it fails, while the coin balance in
 * memory changes only after the write succeeds.
 */
#include "meta/shop/SkinPurchase.h"

#include "economy/resources/CurrencySource.h"
#include "economy/resources/MainMoneyHandler.h"
#include "meta/skins/ExampleSkinResourceHandler.h"
#include "meta/skins/SkinState.h"

#include "engine/log/Log.h"

namespace {

bool Commit(ISkinReward& skin, bool wear, int32_t price, const SkinPurchase::Extra& extra) {
    CurrencySource source(CurrencySource::Shop);
    auto* skins = ExampleSkinResourceHandler::Instance();
    // A price of 0 leaves coins null, so a free grant puts no balance in the batch.
    MainMoneyHandler* coins = price > 0 ? MainMoneyHandler::Instance() : nullptr;
    // Copied before SaveInto runs Collect and Use, since Restore needs the state from before them.
    const SkinsSaveData before = skins->Data();
    const int32_t balance = coins ? coins->BalanceAfter(-static_cast<int64_t>(price)) : 0;
    engine::SaveBatch batch(ExampleSkinResourceHandler::SaveFilePath);
    if (coins) batch.Set(coins->SaveKey(), balance);
    skins->SaveInto(batch, [&] {
        skin.Collect();
        if (wear) skin.Use(true);
    });
    if (extra) extra(batch);
    if (!batch.Commit()) {
        engine::Log::Error("Skin " + skin.SkinId() + ": the purchase could not be saved; nothing was paid or granted");
        skins->Restore(before);
        return false;
    }
    if (coins) coins->ApplyWritten(balance);
    return true;
}

} // namespace

bool SkinPurchase::BuyWithCoins(ISkinReward& skin, int32_t price, bool wear, const Extra& extra) {
    if (price < 0) {
        engine::Log::Error("Skin " + skin.SkinId() + ": a negative price (" + std::to_string(price) + ") is refused");
        return false;
    }
    if (skin.CurrentSkinState() != SkinState::Locked) return false;
    if (!MainMoneyHandler::Instance()->IsEnoughCurrency(price)) return false;
    return Commit(skin, wear, price, extra);
}

bool SkinPurchase::Grant(ISkinReward& skin, bool wear, const Extra& extra) { return Commit(skin, wear, 0, extra); }
