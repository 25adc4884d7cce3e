#include "economy/resources/CurrencyTransaction.h"

#include "economy/resources/CurrencyMath.h"

#include "engine/log/Log.h"
#include "engine/storage/SaveBatch.h"

#include <map>

void CurrencyTransaction::Add(CurrencyAccount& account, int32_t amount) { Push(account, amount, false); }
void CurrencyTransaction::Spend(CurrencyAccount& account, int32_t amount) { Push(account, amount, true); }

void CurrencyTransaction::Push(CurrencyAccount& account, int32_t amount, bool spend) {
    if (amount < 0) {
        engine::Log::Error(account.AccountName() + ": can't " + (spend ? "spend" : "add") + " a negative amount (" +
                           std::to_string(amount) + ")");
        _refused = true;
        return;
    }
    _changes.push_back({&account, spend ? -static_cast<int64_t>(amount) : amount, spend});
}

bool CurrencyTransaction::Commit(const Extra& extra) {
    std::vector<Change> changes = std::move(_changes);
    _changes.clear();
    const bool refused = _refused;
    _refused = false;
    if (refused) return false;
    if (changes.empty() && !extra) return true;

    // One account may appear more than once: sum its changes first.
    std::map<CurrencyAccount*, int64_t> deltas;
    std::vector<CurrencyAccount*> order;
    for (const Change& c : changes) {
        if (!deltas.count(c.account)) order.push_back(c.account);
        deltas[c.account] += c.delta;
    }
    for (const Change& c : changes)
        if (c.mustCover && c.account->Balance() + deltas[c.account] < 0) return false;

    std::map<CurrencyAccount*, int32_t> balances;
    engine::SaveBatch batch(CurrencyAccount::SaveFilePath);
    for (CurrencyAccount* a : order) {
        balances[a] = a->BalanceAfter(deltas[a]);
        batch.Set(a->SaveKey(), balances[a]);
    }
    if (extra) extra(batch);
    if (!batch.Commit()) {
        engine::Log::Error("CurrencyTransaction: the balance changes could not be saved; no balance changed");
        return false;
    }
    for (CurrencyAccount* a : order) a->ApplyWritten(balances[a]);
    return true;
}
