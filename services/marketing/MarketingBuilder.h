#pragma once
// The game's controls of the marketing menu, registered once in developer
// mode: the floating button's and the whole interface's visibility, adding
// coins, switching adverts off.
namespace Marketing {

class MarketingBuilder {
public:
    static constexpr const char* MenuButtonVisibility = "Menu button visibility";
    static constexpr const char* UiVisibility = "Ui visibility";
    static constexpr const char* AddMoney = "Add money";
    static constexpr const char* AdsDisabling = "Ads disabling (FALSE = ENABLED)";

    /// Makes the menu and its four controls; does nothing without developer mode.
    static void Build(bool developerMode);
};

} // namespace Marketing
