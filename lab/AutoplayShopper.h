#pragma once
// The autoplay bot's shopping: after a won level, with coins enough for a
// locked coin skin or the random unlock, it opens the shop from the menu,
// buys one (the cheapest coin skin it can afford, else a random unlock) and
// goes back. It only says which
// button to tap; AutoplayDriver taps it through the pointer, as a player.
#include <string>
#include <vector>

namespace engine {
class Button;
}
class GameScreen;
class HorizontalShopScreen;

class AutoplayShopper {
public:
    bool enabled = false;

    /// In the menu: the SKINS button when a visit is due, else nullptr.
    engine::Button* MenuTap(GameScreen& menu);
    /// In the shop: the buy, random-unlock or back button to tap now; nullptr to wait.
    engine::Button* ShopTap(HorizontalShopScreen& shop);
    /// Skins it bought and the coins it paid (from the balance it saw change).
    int Bought() const { return _bought; }
    const std::vector<std::string>& BoughtIds() const { return _boughtIds; }
    int CoinsSpent() const { return _coinsSpent; }

private:
    bool Affordable() const;
    int _levelsAtLastVisit = -1;
    /// The random unlock's price as last seen in the shop (0 before a visit).
    int _randomPrice = 0;
    bool _tapped = false;
    int _bought = 0;
    int _coinsSpent = 0;
    int _balanceBeforeTap = 0;
    std::vector<std::string> _boughtIds;
    std::vector<std::string> _ownedBefore;
};
