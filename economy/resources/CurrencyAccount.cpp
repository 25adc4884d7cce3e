/*
 * Changes a currency's balance in a fixed order: check the amount, compute the saturated result,
 * write it to the save file, then apply and announce it. Grant, Remove and TrySpend differ in
 * their checks and all end in Change, while ApplyWritten also serves balances that were saved
 * elsewhere.
 */
#include "economy/resources/CurrencyAccount.h"

#include "economy/resources/CurrencyDataSO.h"
#include "economy/resources/CurrencyMath.h"
#include "economy/resources/CurrencySource.h"

#include "engine/log/Log.h"
#include "engine/storage/SaveStore.h"

bool CurrencyAccount::RefuseNegative(int32_t amount, const char* operation) const {
    if (amount >= 0) return false;
    engine::Log::Error(AccountName() + ": can't " + operation + " a negative amount (" + std::to_string(amount) + ")");
    return true;
}

bool CurrencyAccount::Grant(int32_t amount) {
    if (RefuseNegative(amount, "add")) return false;
    return Change(amount);
}

bool CurrencyAccount::Remove(int32_t amount) {
    if (RefuseNegative(amount, "remove")) return false;
    return Change(-static_cast<int64_t>(amount));
}

bool CurrencyAccount::TrySpend(int32_t amount) {
    // Must come before the balance check: an amount of -5 would pass it, and removing -5 would add
    // 5.
    if (RefuseNegative(amount, "spend")) return false;
    if (!IsEnoughCurrency(amount)) return false;
    return Change(-static_cast<int64_t>(amount));
}

// Near the limit less than the delta is added: 2147483640 plus 25 gives 2147483647, and the flow
// then records 7.
int32_t CurrencyAccount::BalanceAfter(int64_t delta) const { return CurrencyMath::SaturatingAdd(_balance, delta); }

bool CurrencyAccount::Change(int64_t delta) {
    const int32_t newBalance = BalanceAfter(delta);
    if (!engine::SaveStore::Save(SaveKey(), newBalance, SaveFilePath)) {
        engine::Log::Error(AccountName() + ": the balance change " + std::to_string(delta) +
                           " could not be saved; the balance stays " + std::to_string(_balance));
        return false;
    }
    ApplyWritten(newBalance);
    return true;
}

void CurrencyAccount::ApplyWritten(int32_t newBalance) {
    // Built while _balance still holds the old value; listeners run last and so read the new one.
    CurrencyUpdateData data(newBalance, _balance);
    _flow.Record(_balance, newBalance, CurrencySource::Current());
    _balance = newBalance;
    UpdateBalance.Invoke(data);
}

int32_t CurrencyAccount::DefaultBalance(const CurrencyDataSO* data) const {
    if (!data) return 0;
    if (data->DefaultValue() < 0) {
        engine::Log::Error(AccountName() + ": defaultValue of " + data->GetResourcePath() + " is negative (" +
                           std::to_string(data->DefaultValue()) + "); a new player starts with 0");
        return 0;
    }
    return data->DefaultValue();
}

void CurrencyAccount::LoadBalance(int32_t defaultValue) {
    const int32_t loaded = engine::SaveStore::Load(SaveKey(), defaultValue, SaveFilePath);
    // Recorded as its own source, so the loaded sum isn't mistaken for income from play.
    _flow.Record(_balance, loaded, CurrencySource::Loaded);
    _balance = loaded;
}

bool CurrencyAccount::SaveBalance() const { return engine::SaveStore::Save(SaveKey(), _balance, SaveFilePath); }

void CurrencyAccount::AnnounceLoaded() {
    // Old and new are equal here, so listeners can show the balance without seeing a change.
    if (UpdateBalance.Count() > 0) UpdateBalance.Invoke(CurrencyUpdateData(_balance, _balance));
}
