/*
 * Queues balance changes and key writes, then puts them through in one Commit: sum the changes per
 * account, check that spends are covered, write a single batch, and only then update the accounts.
 * Until Commit runs, neither the save file nor an account is touched. A refusal or a failed write
 * leaves the balances as they were.
 */
#include "economy/resources/CurrencyTransaction.h"

#include "economy/resources/CurrencyMath.h"

#include "engine/log/Log.h"
#include "engine/storage/SaveBatch.h"

#include <map>

void CurrencyTransaction::Add(CurrencyAccount& account, int32_t amount) { Push(account, amount, false); }
void CurrencyTransaction::Spend(CurrencyAccount& account, int32_t amount) { Push(account, amount, true); }

void CurrencyTransaction::SetKey(const std::string& key, int32_t value) { _keys.emplace_back(key, value); }
void CurrencyTransaction::SetKey(const std::string& key, engine::DateTime value) { _dateKeys.emplace_back(key, value); }
void CurrencyTransaction::SetKey(const std::string& key, const nlohmann::json& value) { _jsonKeys.emplace_back(key, value); }
void CurrencyTransaction::DeleteKey(const std::string& key) { _deletedKeys.push_back(key); }

void CurrencyTransaction::Push(CurrencyAccount& account, int32_t amount, bool spend) {
    if (amount < 0) {
        engine::Log::Error(account.AccountName() + ": can't " + (spend ? "spend" : "add") + " a negative amount (" +
                           std::to_string(amount) + ")");
        // Remembered for Commit, so one bad amount cancels the whole transaction and not just its
        // own entry.
        _refused = true;
        return;
    }
    _changes.push_back({&account, spend ? -static_cast<int64_t>(amount) : amount, spend});
}

bool CurrencyTransaction::Commit() {
    // The queues are emptied before any check, so the object can be reused however Commit ends;
    // after a failure the changes must be queued again.
    std::vector<Change> changes = std::move(_changes);
    _changes.clear();
    std::vector<std::pair<std::string, int32_t>> keys = std::move(_keys);
    _keys.clear();
    std::vector<std::pair<std::string, engine::DateTime>> dateKeys = std::move(_dateKeys);
    _dateKeys.clear();
    std::vector<std::pair<std::string, nlohmann::json>> jsonKeys = std::move(_jsonKeys);
    _jsonKeys.clear();
    std::vector<std::string> deletedKeys = std::move(_deletedKeys);
    _deletedKeys.clear();
    const bool refused = _refused;
    _refused = false;
    if (refused) return false;
    if (changes.empty() && keys.empty() && dateKeys.empty() && jsonKeys.empty() && deletedKeys.empty()) return true;

    // One account may appear more than once: sum its changes first.
    std::map<CurrencyAccount*, int64_t> deltas;
    // The map sorts by pointer, so this list keeps the accounts in the order they were first
    // queued.
    std::vector<CurrencyAccount*> order;
    for (const Change& c : changes) {
        if (!deltas.count(c.account)) order.push_back(c.account);
        deltas[c.account] += c.delta;
    }
    // The net change is what counts: with a balance of 10, Add 40 and Spend 30 leave 20 and pass,
    // in either order.
    for (const Change& c : changes)
        if (c.mustCover && c.account->Balance() + deltas[c.account] < 0) return false;

    std::map<CurrencyAccount*, int32_t> balances;
    engine::SaveBatch batch(CurrencyAccount::SaveFilePath);
    for (CurrencyAccount* a : order) {
        balances[a] = a->BalanceAfter(deltas[a]);
        batch.Set(a->SaveKey(), balances[a]);
    }
    for (const auto& [key, value] : keys) batch.Set(key, value);
    for (const auto& [key, value] : dateKeys) batch.Set(key, value);
    for (const auto& [key, value] : jsonKeys) batch.Set(key, value);
    for (const std::string& key : deletedKeys) batch.Delete(key);
    if (!batch.Commit()) {
        engine::Log::Error("CurrencyTransaction: the balance changes could not be saved; no balance changed");
        return false;
    }
    // Memory follows the file, so no account shows a balance that was not saved.
    for (CurrencyAccount* a : order) a->ApplyWritten(balances[a]);
    return true;
}
