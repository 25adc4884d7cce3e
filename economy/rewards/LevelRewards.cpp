#include "economy/rewards/LevelRewardsManager.h"
#include "economy/rewards/LevelRewardsSettings.h"

#include "economy/resources/CurrencyTransaction.h"
#include "economy/resources/KeysCurrencyHandler.h"
#include "economy/resources/MainMoneyHandler.h"

#include "engine/data/Reflect.h"
#include "engine/log/Log.h"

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
    _coinsAtStart = MainMoneyHandler::Instance()->Balance();
    _keysAtStart = KeysCurrencyHandler::Instance()->Balance();
}

LevelPayment LevelRewardsManager::PayForWin(const std::string& levelType, bool perfectFatality) {
    MainMoneyHandler* coins = MainMoneyHandler::Instance();
    KeysCurrencyHandler* keys = KeysCurrencyHandler::Instance();
    LevelPayment payment;
    payment.LevelType = levelType;
    if (!_settings) {
        engine::Log::Error("LevelRewardsManager: _settings is not set (template Templates/LevelRewardsManager); the win pays nothing");
    } else {
        payment.Coins = _settings->CoinsFor(levelType);
        payment.Keys = perfectFatality ? _settings->_keysForPerfectFatality : 0;
        payment.AdvertCoins = _settings->AdvertCoinsFor(levelType);
    }
    payment.Number = ++_payments;
    CurrencyTransaction pay;
    pay.Add(*coins, payment.Coins);
    pay.Add(*keys, payment.Keys);
    if (!pay.Commit()) {
        // Refused amounts or a failed write: nothing was granted, so nothing may fly.
        ++_failedPayments;
        payment.Coins = payment.Keys = payment.AdvertCoins = 0;
    }
    payment.CoinsBalance = coins->Balance();
    payment.KeysBalance = keys->Balance();
    Paid& paid = _paidByType[levelType];
    ++paid.Wins;
    paid.Coins += payment.Coins;
    paid.Keys += payment.Keys;
    _lastPayment = payment;
    return payment;
}

bool LevelRewardsManager::PayAdvertTopUp(const LevelPayment& payment) {
    const int32_t extra = payment.AdvertCoins - payment.Coins;
    // One top-up per payment, and only for a payment of this run that offered one.
    if (extra <= 0 || payment.Number <= 0 || payment.Number > _payments || payment.Number <= _lastTopUpNumber) return false;
    CurrencyTransaction pay;
    pay.Add(*MainMoneyHandler::Instance(), extra);
    if (!pay.Commit()) {
        ++_failedPayments;
        return false;
    }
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
    for (const auto& [type, paid] : _paidByType) {
        byType[type] = {{"wins", paid.Wins}, {"coins", paid.Coins}, {"keys", paid.Keys}};
        coins += paid.Coins;
        keys += paid.Keys;
    }
    r["paidByLevelType"] = byType;
    r["coinsPaid"] = coins;
    r["keysPaid"] = keys;
    r["failedPayments"] = _failedPayments;
    r["advertTopUps"] = _advertTopUps;
    r["advertTopUpCoins"] = _advertCoins;
    r["coinsAtStart"] = _coinsAtStart;
    r["keysAtStart"] = _keysAtStart;
    r["coinsBalance"] = MainMoneyHandler::Instance()->Balance();
    r["keysBalance"] = KeysCurrencyHandler::Instance()->Balance();
    return r;
}
