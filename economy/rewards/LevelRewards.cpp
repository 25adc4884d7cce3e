/*
 * Pays for won levels across two saves linked by a win number. AddDuePayment records what a win
 * owes in the progress batch; PayDue then adds the coins and keys and stores the paid number in
 * one currency transaction. A due record whose number differs from the paid one is still owed,
 * which lets Initialize settle it at the next start. PayAdvertTopUp later adds the advert's extra
 * coins, and Report sums up the run from the counters these methods keep.
 */
#include "economy/rewards/LevelRewardsManager.h"
#include "economy/rewards/LevelRewardsSettings.h"

#include "economy/resources/CurrencyMath.h"
#include "economy/resources/CurrencySource.h"
#include "economy/resources/CurrencyTransaction.h"
#include "economy/resources/KeysCurrencyHandler.h"
#include "economy/resources/MainMoneyHandler.h"

#include "engine/data/Reflect.h"
#include "engine/log/Log.h"
#include "engine/storage/SaveStore.h"

#include <algorithm>
#include <cstdint>

ENGINE_REGISTER(LevelRewardsSettings)
ENGINE_REGISTER(LevelRewardsManager)

void LevelRewardsSettings::LevelTypeReward::Reflect(engine::Reflector<LevelTypeReward>& r) {
    r.Field("Type", &LevelTypeReward::Type).Field("Coins", &LevelTypeReward::Coins).Field("AdvertCoins", &LevelTypeReward::AdvertCoins);
}

void LevelRewardsSettings::Reflect(engine::Reflector<LevelRewardsSettings>& r) {
    r.Field("_coinsByLevelType", &LevelRewardsSettings::_coinsByLevelType)
        .Field("_defaultCoins", &LevelRewardsSettings::_defaultCoins)
        .Field("_defaultAdvertCoins", &LevelRewardsSettings::_defaultAdvertCoins)
        .Field("_keysForPerfectFatality", &LevelRewardsSettings::_keysForPerfectFatality);
}

int32_t LevelRewardsSettings::CoinsFor(const std::string& levelType) const {
    // The first entry with exactly this type wins, so a later duplicate has no effect; a type
    // without an entry gets the default.
    for (const LevelTypeReward& entry : _coinsByLevelType)
        if (entry.Type == levelType) return entry.Coins;
    return _defaultCoins;
}

int32_t LevelRewardsSettings::AdvertCoinsFor(const std::string& levelType) const {
    for (const LevelTypeReward& entry : _coinsByLevelType)
        if (entry.Type == levelType) return entry.AdvertCoins;
    return _defaultAdvertCoins;
}

void LevelRewardsManager::Reflect(engine::Reflector<LevelRewardsManager>& r) {
    r.Field("_settings", &LevelRewardsManager::_settings);
}

void LevelRewardsManager::Initialize() {
    if (const std::optional<Due> due = LoadDue(); due && due->Win != LoadPaidWin()) {
        engine::Log::Warning("LevelRewardsManager: win " + std::to_string(due->Win) + " (" + due->LevelType +
                             ") was saved but not paid (the game stopped between the two saves); paying it now");
        PayDue();
        // PayDue can fail to save, so the stored number is read again to see whether the payment
        // really landed.
        if (LoadPaidWin() == due->Win) ++_recoveredPayments;
        // Paid before this run's balances are noted: it belongs to the last run.
        _paidByType.clear();
        _failedPayments = 0;
        _lastPayment.reset();
    }
    // Noted after the recovery above, so that coins owed from the last run count towards the
    // starting balance and not as earnings of this one.
    _coinsAtStart = MainMoneyHandler::Instance()->Balance();
    _keysAtStart = KeysCurrencyHandler::Instance()->Balance();
    _coinsFlowAtStart = MainMoneyHandler::Instance()->Flow();
    _keysFlowAtStart = KeysCurrencyHandler::Instance()->Flow();
}

std::optional<LevelRewardsManager::Due> LevelRewardsManager::LoadDue() {
    const nlohmann::json stored = engine::SaveStore::Load(DueKey, nlohmann::json());
    if (stored.is_null()) return std::nullopt;
    // Accepts whole numbers from 0 to INT32_MAX; -1, 2.5 or a text fails, so the conversions to
    // int32_t below can't overflow. A stored value that is no object fails here too, before the
    // levelType checks look inside it.
    auto whole = [&](const char* field) {
        const auto it = stored.is_object() ? stored.find(field) : stored.end();
        return it != stored.end() && it->is_number_integer() && *it >= 0 && *it <= INT32_MAX;
    };
    if (!whole("win") || !whole("coins") || !whole("keys") || !stored.contains("levelType") || !stored["levelType"].is_string()) {
        engine::Log::Warning(std::string("LevelRewardsManager: \"") + DueKey + "\" in " +
                             std::string(engine::SaveStore::DefaultFile) + " is not a payment; nothing is owed");
        return std::nullopt;
    }
    return Due{stored["win"].get<int32_t>(), stored["levelType"].get<std::string>(), stored["coins"].get<int32_t>(),
               stored["keys"].get<int32_t>()};
}

// The paid number sits in the same file as the balances, so one write can cover both. It reads 0
// before the first payment, and the first win is numbered 1.
int32_t LevelRewardsManager::LoadPaidWin() { return engine::SaveStore::Load(PaidKey, 0, CurrencyAccount::SaveFilePath); }

void LevelRewardsManager::AddDuePayment(engine::SaveBatch& progress, const std::string& levelType, bool perfectFatality) {
    Due due;
    due.LevelType = levelType;
    if (!_settings) {
        engine::Log::Error("LevelRewardsManager: _settings is not set (template Templates/LevelRewardsManager); the win pays nothing");
    } else {
        due.Coins = _settings->CoinsFor(levelType);
        due.Keys = perfectFatality ? _settings->_keysForPerfectFatality : 0;
        if (due.Coins < 0 || due.Keys < 0) {
            engine::Log::Error("LevelRewardsManager: a win of type \"" + levelType + "\" would pay a negative amount (" +
                               std::to_string(due.Coins) + " coins, " + std::to_string(due.Keys) + " keys); it pays nothing");
            // LoadDue rejects a record with a negative field, so both amounts become 0 and the win
            // is still recorded and numbered.
            due.Coins = due.Keys = 0;
        }
    }
    const std::optional<Due> before = LoadDue();
    if (before && before->Win != LoadPaidWin()) {
        engine::Log::Warning("LevelRewardsManager: win " + std::to_string(before->Win) +
                             " is still unpaid (its save failed); it is paid with this one");
        // There is room for one due record and the new one replaces it, so the unpaid amounts move
        // into it: 40 coins still owed and 50 for this win make 90, under this win's level type.
        due.Coins = CurrencyMath::SaturatingAdd(due.Coins, before->Coins);
        due.Keys = CurrencyMath::SaturatingAdd(due.Keys, before->Keys);
    }
    // A number only has to differ from the last one paid (past the top it starts again at 1).
    const int32_t paid = LoadPaidWin();
    auto next = [](int32_t n) { return n == INT32_MAX ? 1 : n + 1; };
    due.Win = next(before ? before->Win : paid);
    // An equal number would read as already paid. If the last record is 7 and the paid number is
    // 8, the first try gives 8 and this moves it on to 9.
    if (due.Win == paid) due.Win = next(due.Win);
    // This only queues the record. The caller has to commit the batch before PayDue, which reads
    // the record back from the store.
    progress.Set(DueKey, nlohmann::json{{"win", due.Win}, {"levelType", due.LevelType}, {"coins", due.Coins}, {"keys", due.Keys}});
}

LevelPayment LevelRewardsManager::PayDue() {
    CurrencySource source(CurrencySource::Levels);
    MainMoneyHandler* coins = MainMoneyHandler::Instance();
    KeysCurrencyHandler* keys = KeysCurrencyHandler::Instance();
    LevelPayment payment;
    const std::optional<Due> due = LoadDue();
    // Once the numbers match nothing is owed, so calling PayDue again pays nothing more.
    const bool owed = due && due->Win != LoadPaidWin();
    if (owed) {
        payment.LevelType = due->LevelType;
        CurrencyTransaction pay;
        pay.Add(*coins, due->Coins);
        pay.Add(*keys, due->Keys);
        // Saved together with the balances: a stop at any moment leaves the win either paid and
        // marked, or unpaid and still owed.
        pay.SetKey(PaidKey, due->Win);
        // Counted before the commit, so a failed payment uses up a number too. Its AdvertCoins
        // stays 0, so it offers no top-up.
        payment.Number = ++_payments;
        if (pay.Commit()) {
            payment.Coins = due->Coins;
            payment.Keys = due->Keys;
            if (_settings) payment.AdvertCoins = _settings->AdvertCoinsFor(due->LevelType);
        } else {
            // A failed write: nothing was granted, so nothing may fly; it stays owed.
            ++_failedPayments;
        }
    }
    payment.CoinsBalance = coins->Balance();
    payment.KeysBalance = keys->Balance();
    _lastPayment = payment;
    // Nothing owed: the win's own save failed, so it was not counted either.
    if (!owed) return payment;
    // A failed payment still counts as a win here, with 0 coins and keys. If a later win pays the
    // amounts, they are counted under that win's type.
    Paid& paid = _paidByType[payment.LevelType];
    ++paid.Wins;
    paid.Coins += payment.Coins;
    paid.Keys += payment.Keys;
    return payment;
}

LevelPayment LevelRewardsManager::PayForWin(const std::string& levelType, bool perfectFatality) {
    engine::SaveBatch progress;
    AddDuePayment(progress, levelType, perfectFatality);
    // The result is not needed: PayDue goes by what is stored, so a win whose record was not saved
    // is not paid.
    progress.Commit();
    return PayDue();
}

bool LevelRewardsManager::PayAdvertTopUp(const LevelPayment& payment) {
    // The advert pays only the difference: 50 coins paid and 150 offered give 100 more. A payment
    // that carried an earlier win may already exceed the offer, and then there is no top-up. Since
    // numbers only grow, a top-up for payment 5 also closes payments 1 to 4.
    const int32_t extra = payment.AdvertCoins - payment.Coins;
    // One top-up per payment, and only for a payment of this run that offered one.
    if (extra <= 0 || payment.Number <= 0 || payment.Number > _payments || payment.Number <= _lastTopUpNumber) return false;
    CurrencySource source(CurrencySource::Levels);
    CurrencyTransaction pay;
    pay.Add(*MainMoneyHandler::Instance(), extra);
    if (!pay.Commit()) {
        ++_failedPayments;
        return false;
    }
    // Marked only after the save succeeded, so a failed top-up can be tried again.
    _lastTopUpNumber = payment.Number;
    ++_advertTopUps;
    _advertCoins += extra;
    _paidByType[payment.LevelType].Coins += extra;
    return true;
}

nlohmann::json LevelRewardsManager::Report() const {
    nlohmann::json r;
    nlohmann::json byType = nlohmann::json::object();
    int64_t coins = 0, keys = 0;
    // The totals are added up in 64 bits from the per-type counters, which include advert top-ups.
    for (const auto& [type, paid] : _paidByType) {
        byType[type] = {{"wins", paid.Wins}, {"coins", paid.Coins}, {"keys", paid.Keys}};
        coins += paid.Coins;
        keys += paid.Keys;
    }
    r["paidByLevelType"] = byType;
    r["coinsPaid"] = coins;
    r["keysPaid"] = keys;
    r["failedPayments"] = _failedPayments;
    r["recoveredPayments"] = _recoveredPayments;
    r["advertTopUps"] = _advertTopUps;
    r["advertTopUpCoins"] = _advertCoins;
    r["coinsAtStart"] = _coinsAtStart;
    r["keysAtStart"] = _keysAtStart;
    r["coinsBalance"] = MainMoneyHandler::Instance()->Balance();
    r["keysBalance"] = KeysCurrencyHandler::Instance()->Balance();
    // The name becomes the prefix of three entries: "coins" gives coinsEarned, coinsSpent and
    // coinsBySource. Each covers only what changed since the snapshot taken in Initialize.
    auto flow = [&r](const char* name, const CurrencyFlow& now, const CurrencyFlow& atStart) {
        const CurrencyFlow run = now.Since(atStart);
        r[std::string(name) + "Earned"] = run.Earned;
        r[std::string(name) + "Spent"] = run.Spent;
        nlohmann::json bySource = nlohmann::json::object();
        for (const auto& [source, net] : run.BySource) bySource[source] = net;
        r[std::string(name) + "BySource"] = bySource;
    };
    flow("coins", MainMoneyHandler::Instance()->Flow(), _coinsFlowAtStart);
    flow("keys", KeysCurrencyHandler::Instance()->Flow(), _keysFlowAtStart);
    return r;
}
