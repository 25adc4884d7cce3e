#pragma once
// Changes of several currencies that belong together, written in one save
// (one atomic replace of "СurrenciesData.sav"), then applied and announced:
// a kill leaves either all of them or none.
//
//   CurrencyTransaction pay;
//   pay.Add(*MainMoneyHandler::Instance(), 40);
//   pay.Add(*KeysCurrencyHandler::Instance(), 1);
//   pay.Commit();                       // false: nothing written, nothing changed
//
// Amounts must not be negative (an error, and Commit then refuses); a spend
// added with Spend makes Commit refuse when its balance does not cover it.
#include "economy/resources/CurrencyAccount.h"

#include "engine/storage/SaveBatch.h"

#include <cstdint>
#include <functional>
#include <vector>

class CurrencyTransaction {
public:
    /// More keys of "СurrenciesData.sav" that belong to the change (what it paid for).
    using Extra = std::function<void(engine::SaveBatch&)>;

    void Add(CurrencyAccount& account, int32_t amount);
    void Spend(CurrencyAccount& account, int32_t amount);
    /// Writes every change, and what `extra` sets, in one save and applies them; false
    /// (nothing changed) for a refused amount, a balance too small or a failed write.
    bool Commit(const Extra& extra = {});

private:
    struct Change {
        CurrencyAccount* account;
        int64_t delta;
        bool mustCover;
    };
    void Push(CurrencyAccount& account, int32_t amount, bool spend);
    std::vector<Change> _changes;
    bool _refused = false;
};
