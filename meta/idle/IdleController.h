#pragma once
// Idle income: coins for time away, and upgrade cards bought with coins.
// The "Moneys" card's level sets what one unit of absence pays: 3 to 59
// minutes away pay one unit, whole hours one unit each up to 24; less than
// 3 minutes, or a clock set back, pays nothing. The idle screen offers the
// income in a popup (collect it, or three times it for a rewarded advert),
// and every TimeBetweenFreeCards seconds one card the player cannot afford
// may be offered for an advert.
//
//   IdleController* idle = IdleController::Instance();   // loads, builds the cards
//   idle->CheckIdlePopup();                               // when the idle screen shows
//   idle->Cards()[0]->TryBuyCard();                       // a card's tap
//
// Levels and coins of an upgrade, and the coins and clock of a collection,
// are written together (see IdlePlayerData). All times are UTC.
#include "meta/idle/IdleCard.h"
#include "meta/idle/IdlePlayerData.h"
#include "meta/idle/IdleSettings.h"

#include "core/save/DataSaverBase.h"
#include "core/utils/Event.h"

#include "engine/calendar/DateTime.h"
#include "engine/math/Random.h"

#include <cstdint>
#include <memory>
#include <vector>

class IdlePopUp;
struct CurrencyUpdateData;

class IdleController : public DataSaverBase<IdleController> {
    ENGINE_TYPE(IdleController, DataSaverBase<IdleController>)
public:
    static constexpr const char* DefaultSettingsPath = "Meta/IdleSettings";
    static constexpr const char* CollectPlacement = "idle_popup_collect";
    static constexpr const char* UpgradePlacement = "idle_card_upgrade";
    /// Collecting with the advert pays this many times the income.
    static constexpr int32_t AdvertMultiplier = 3;

    using Cards_t = std::vector<std::unique_ptr<IdleCard>>;
    /// Raised after every UpdateCards with the cards in slot order.
    Event<const Cards_t&> UpdateCardsEvent;

    /// The catalogue; none: DefaultSettingsPath.
    std::shared_ptr<IdleSettings> gameData;

    ~IdleController() override;

    void Initialize() override;
    void SaveData() override;
    void LoadData() override;
    /// Shows the income popup when income is due and it is not shown already.
    virtual void CheckIdlePopup();
    /// One level more for the card, paying `price` coins (0: free) in the same
    /// save. False, nothing changed, at the last level, without the coins or when the save failed.
    virtual bool CardAddLevel(IdleCard& card, int32_t price = 0);
    /// Hides the popup and pays `money` with the income clock restarted, in one save.
    virtual bool CollectIdleMoney(int32_t money);
    virtual void HideIdlePopup();
    /// Recomputes every card's state and price, may offer a card for an advert, raises UpdateCardsEvent.
    virtual void UpdateCards();

    /// The income for the time since the last collection at "Moneys" level `moneyIdleLevel`.
    int32_t CalculatePassiveIncome(int32_t moneyIdleLevel) const;
    /// Collects the offered income `multiplier` times.
    void CollectMoneys(int32_t multiplier);
    /// Buys the card's next level for its price; false when it is not affordable or not for sale.
    bool BuyCard(IdleCard& card);
    bool IsEnoughMoneyToUnlock(const IdleCardConfig& config, int32_t level) const;

    /// What the card of `type` gives at its stored level, for its widget ("5 coins an hour"); empty for others.
    std::string EffectText(const std::string& type) const;
    const Cards_t& Cards() const { return idleCards; }
    IdleCard* FindCard(const std::string& type) const;
    const IdleSettings& Settings() const;
    IdlePlayerData& PlayerData() { return *playerData; }
    /// The income offered by the shown popup (0 when none).
    int32_t CurrentIncome() const { return currentIncome; }
    IdlePopUp* ShownPopup() const { return idlePopUp; }
    engine::DateTime LastOpenByAdsDate() const { return lastOpenByAdsDate; }

    void OnDestroy() override;

    static void Reflect(engine::Reflector<IdleController>& r);

private:
    void InitCards();
    void OnTryBuyCard(IdleCard* card);
    void OnCollectIncrease();
    void PlayLevelUpFeedback(bool success) const;
    bool VideoReady() const;
    void MainMoneyOnUpdateBalance(const CurrencyUpdateData&);

    std::unique_ptr<IdlePlayerData> playerData;
    Cards_t idleCards;
    IdlePopUp* idlePopUp = nullptr;
    int32_t currentIncome = 0;
    engine::DateTime lastOpenByAdsDate;
    engine::Random _random;
    bool _collectAdvertPending = false;
    bool _upgradeAdvertPending = false;
    bool _subscribedToCoins = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
