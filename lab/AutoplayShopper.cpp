/*
 * Picks the buttons of an automatic shop visit. MenuTap opens a visit and takes a snapshot of the
 * owned skins. ShopTap is then called repeatedly: one call picks a purchase and sets _tapped, and
 * a later one compares skins and balance with what was stored, books the difference and leaves.
 * The random unlock's price seen in the shop is kept for judging the next visit.
 */
#include "lab/AutoplayShopper.h"

#include "economy/resources/MainMoneyHandler.h"
#include "economy/resources/SpendMainCurrencySettings.h"
#include "levels/lifecycle/CommonLevelsManager.h"
#include "levels/results/GameScreen.h"
#include "meta/shop/OpenShopButton.h"
#include "meta/shop/ShopScreenBase.h"
#include "meta/shop/ShopSection.h"
#include "meta/shop/UnlockRandomElementButton.h"
#include "meta/skins/ExampleSkinResourceHandler.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

#include <algorithm>
#include <climits>

namespace {
int LevelsWon() { return CommonLevelsManager::HasInstance() ? CommonLevelsManager::Instance()->LevelsWon() : 0; }

/// The cheapest locked coin skin's price; INT_MAX when none.
int CheapestLocked() {
    int best = INT_MAX;
    for (const auto& reward : ExampleSkinResourceHandler::Instance()->AvailableSkins()) {
        auto* skin = dynamic_cast<ISkinReward*>(reward.get());
        if (!skin || skin->CurrentSkinState() != SkinState::Locked) continue;
        const SkinProgressInfo need = skin->GetInfo();
        if (need.Type == SkinGetType::MainCurrency) best = std::min(best, need.Value);
    }
    return best;
}
} // namespace

bool AutoplayShopper::Affordable() const {
    MainMoneyHandler* coins = MainMoneyHandler::Instance();
    // _randomPrice is 0 until a shop visit fills it in, so the first check is made against a price
    // of 0.
    return coins->IsEnoughCurrency(CheapestLocked()) || coins->IsEnoughCurrency(_randomPrice);
}

engine::Button* AutoplayShopper::MenuTap(GameScreen& menu) {
    // A visit needs a changed win count: after one at 3 wins, a lost level keeps the count at 3
    // and gives no new visit.
    if (!enabled || LevelsWon() == _levelsAtLastVisit || !Affordable()) return nullptr;
    auto* open = menu.GetComponentInChildren<OpenShopButton>();
    if (!open || !open->_button) return nullptr;
    // Stored only once the button is found, so a menu without it leaves the visit due.
    _levelsAtLastVisit = LevelsWon();
    _tapped = false;
    _ownedBefore = ExampleSkinResourceHandler::Instance()->PurchasedSkins();
    return open->_button;
}

engine::Button* AutoplayShopper::ShopTap(HorizontalShopScreen& shop) {
    auto* section = dynamic_cast<HorizontalShopSection*>(shop.CurrentSection());
    if (!section || section->IsSearching()) return nullptr;
    const auto& owned = ExampleSkinResourceHandler::Instance()->PurchasedSkins();
    if (_tapped) {
        // What the tap bought, then back to the menu.
        for (const std::string& id : owned)
            if (std::find(_ownedBefore.begin(), _ownedBefore.end(), id) == _ownedBefore.end()) {
                _boughtIds.push_back(id);
                ++_bought;
            }
        _ownedBefore = owned;
        // With 500 coins before the tap and 300 now, 200 is added; an unchanged balance adds 0.
        _coinsSpent += _balanceBeforeTap - MainMoneyHandler::Instance()->Balance();
        _tapped = false;
        return shop._closeButton;
    }
    // Comes after the booking above, so a purchase tapped before the bot was switched off is still
    // counted.
    if (!enabled) return shop._closeButton;
    _tapped = true;
    _balanceBeforeTap = MainMoneyHandler::Instance()->Balance();
    auto* random = shop.GetComponentInChildren<UnlockRandomElementButton>();
    auto* randomPrice = random ? dynamic_cast<SpendMainCurrencySettings*>(random->_spendSettings.get()) : nullptr;
    // INT_MAX stands for no random unlock to buy, which leaves the next Affordable to the coin
    // skins.
    _randomPrice = randomPrice && section->LockedButtonsCount() > 0 ? randomPrice->SpendValue() : INT_MAX;
    const int price = CheapestLocked();
    if (MainMoneyHandler::Instance()->IsEnoughCurrency(price))
        for (ShopButtonBase* button : section->CreatedButtons()) {
            // CheapestLocked gives only a price, so the button is found by that price; among
            // equals the first one wins.
            ISkinReward* skin = button->Skin();
            if (skin && skin->CurrentSkinState() == SkinState::Locked && skin->GetInfo().Type == SkinGetType::MainCurrency &&
                skin->GetInfo().Value == price)
                return button->_actionButton;
        }
    if (random && random->IsInteractable()) return random->_button;
    // Nothing was tapped to buy, so the flag must not make the next call book a purchase.
    _tapped = false;
    return shop._closeButton;
}
