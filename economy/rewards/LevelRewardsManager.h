#pragma once
// Pays for won levels: coins by level type, and keys for a boss fatality
// graded Perfect, in one save. The win screen reads LastPayment() to fly the
// coins; the run report reads the totals.
//
//   LevelPayment paid = LevelRewardsManager::Instance()->PayForWin("Boss", true);
#include "engine/core/TypeInfo.h"
#include "economy/rewards/LevelPayment.h"
#include "economy/rewards/LevelRewardsSettings.h"

#include "core/bootstrap/SingletonBehaviour.h"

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

    /// Notes the balances the run started with, for the report.
    void Initialize() override;
    /// Grants the win's coins (and keys after a Perfect boss fatality) in one save.
    LevelPayment PayForWin(const std::string& levelType, bool perfectFatality);
    /// Tops the win's coins up to its AdvertCoins after a watched advert, in one
    /// save and once per payment; false when there is nothing (more) to pay.
    bool PayAdvertTopUp(const LevelPayment& payment);
    /// The plain coins were chosen: the payment's advert offer is closed for good.
    void CloseAdvertOffer(const LevelPayment& payment) { _lastTopUpNumber = std::max(_lastTopUpNumber, payment.Number); }
    /// The payment of the last won level, until the next level is created.
    const std::optional<LevelPayment>& LastPayment() const { return _lastPayment; }
    void ForgetLastPayment() { _lastPayment.reset(); }

    /// This run: per level type the wins, coins and keys paid; the totals and the balances.
    nlohmann::json Report() const;

    static void Reflect(engine::Reflector<LevelRewardsManager>& r);

private:
    struct Paid {
        int Wins = 0;
        int64_t Coins = 0;
        int64_t Keys = 0;
    };
    std::map<std::string, Paid> _paidByType;
    std::optional<LevelPayment> _lastPayment;
    int _failedPayments = 0;
    int _payments = 0;
    int _lastTopUpNumber = 0;
    int _advertTopUps = 0;
    int64_t _advertCoins = 0;
    int32_t _coinsAtStart = 0;
    int32_t _keysAtStart = 0;
};
