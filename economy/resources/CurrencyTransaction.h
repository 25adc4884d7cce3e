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
// Keys that record what the change was for (a claimed day's index) go into
// the same save with Also, so the grant and its record never part.
#include "economy/resources/CurrencyAccount.h"

#include "engine/storage/SaveBatch.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CurrencyTransaction {
public:
    void Add(CurrencyAccount& account, int32_t amount);
    void Spend(CurrencyAccount& account, int32_t amount);
    /// Writes `key` = `value` into the currency file in the same save.
    template <class T>
    void Also(std::string key, T value) {
        _extras.push_back([key = std::move(key), value = std::move(value)](engine::SaveBatch& b) { b.Set(key, value); });
    }
    /// Writes every change in one save and applies them; false (nothing
    /// changed) for a refused amount, a balance too small or a failed write.
    bool Commit();

private:
    struct Change {
        CurrencyAccount* account;
        int64_t delta;
        bool mustCover;
    };
    void Push(CurrencyAccount& account, int32_t amount, bool spend);
    std::vector<Change> _changes;
    std::vector<std::function<void(engine::SaveBatch&)>> _extras;
    bool _refused = false;
};
