#pragma once
// Pays for won levels: coins by level type, and keys for a boss fatality
// graded Perfect. The progress and the coins live in two save files, so a
// win's payment is idempotent: the win writes what it is owed, numbered, in
// its progress save ("SaveFile.sav"); the payment writes the coins with the
// number it paid in one save ("СurrenciesData.sav"). A payment owed and not
// paid (a kill between the two saves) is paid at the next start, never twice.
// The win screen reads LastPayment() to fly the coins; the run report reads the totals.
//
//   LevelRewardsManager::Instance()->AddDuePayment(progressBatch, "Boss", true);
//   progressBatch.Commit();
//   LevelRewardsManager::Instance()->PayDue();
#include "engine/core/TypeInfo.h"
#include "economy/resources/CurrencyFlow.h"
#include "economy/rewards/LevelPayment.h"
#include "economy/rewards/LevelRewardsSettings.h"

#include "core/bootstrap/SingletonBehaviour.h"

#include "engine/storage/SaveBatch.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>

class LevelRewardsManager : public SingletonBehaviour<LevelRewardsManager> {
    ENGINE_TYPE(LevelRewardsManager, SingletonBehaviour<LevelRewardsManager>)
public:
    /// The amounts ("Economy/LevelRewards"); without them a win pays nothing (an error says so).
    std::shared_ptr<LevelRewardsSettings> _settings;

    /// In the default save file: the payment the last win is owed, {"win", "levelType", "coins", "keys"}.
    static constexpr const char* DueKey = "level_payment_due";
    /// In "СurrenciesData.sav", with the coins: the number of the last win paid.
    static constexpr const char* PaidKey = "level_payment_paid_win";

    /// Pays a win the last run left unpaid, then notes the balances the run started with.
    void Initialize() override;
    /// Puts the payment a win of `levelType` is owed into `progress` (the win's save of the
    /// default file): its coins, and keys after a Perfect boss fatality. A payment still
    /// owed from before (a failed write) is added to it.
    void AddDuePayment(engine::SaveBatch& progress, const std::string& levelType, bool perfectFatality);
    /// Pays what is owed, in one save with the number of the win it pays; nothing when
    /// it is paid already. A failed write pays nothing now (it stays owed).
    LevelPayment PayDue();
    /// A win outside a level's progress (tests, tools): owed and paid at once.
    LevelPayment PayForWin(const std::string& levelType, bool perfectFatality);
    /// Tops the win's coins up to its AdvertCoins after a watched advert, in one
    /// save and once per payment; false when there is nothing (more) to pay.
    bool PayAdvertTopUp(const LevelPayment& payment);
    /// The plain coins were chosen: the payment's advert offer is closed for good.
    void CloseAdvertOffer(const LevelPayment& payment) { _lastTopUpNumber = std::max(_lastTopUpNumber, payment.Number); }
    /// The payment of the last won level, until the next level is created.
    const std::optional<LevelPayment>& LastPayment() const { return _lastPayment; }
    void ForgetLastPayment() { _lastPayment.reset(); }

    /// This run: per level type the wins, coins and keys paid ("coinsPaid" is level
    /// payments only); every coin and key change by source, which adds up:
    /// coinsAtStart + coinsEarned - coinsSpent == coinsBalance (keys alike).
    nlohmann::json Report() const;

    static void Reflect(engine::Reflector<LevelRewardsManager>& r);

private:
    struct Paid {
        int Wins = 0;
        int64_t Coins = 0;
        int64_t Keys = 0;
    };
    /// What the default save file says is owed; nullopt when nothing was ever owed.
    struct Due {
        int32_t Win = 0;
        std::string LevelType;
        int32_t Coins = 0;
        int32_t Keys = 0;
    };
    static std::optional<Due> LoadDue();
    static int32_t LoadPaidWin();

    std::map<std::string, Paid> _paidByType;
    int _recoveredPayments = 0;
    std::optional<LevelPayment> _lastPayment;
    int _failedPayments = 0;
    int _payments = 0;
    int _lastTopUpNumber = 0;
    int _advertTopUps = 0;
    int64_t _advertCoins = 0;
    int32_t _coinsAtStart = 0;
    int32_t _keysAtStart = 0;
    /// The currencies' flows when the start balances were noted.
    CurrencyFlow _coinsFlowAtStart;
    CurrencyFlow _keysFlowAtStart;
};
