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

#include "engine/calendar/DateTime.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class CurrencyTransaction {
public:
    void Add(CurrencyAccount& account, int32_t amount);
    void Spend(CurrencyAccount& account, int32_t amount);
    /// Another key of the same save file written with the balances (a count
    /// of granted steps that must never disagree with what they paid).
    void SetKey(const std::string& key, int32_t value);
    /// The same for a date (when a claimed day was claimed).
    void SetKey(const std::string& key, engine::DateTime value);
    /// The same for a record (a paid visit's state).
    void SetKey(const std::string& key, const nlohmann::json& value);
    /// Removes a key of the same save file in the same write.
    void DeleteKey(const std::string& key);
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
    std::vector<std::pair<std::string, int32_t>> _keys;
    std::vector<std::pair<std::string, engine::DateTime>> _dateKeys;
    std::vector<std::pair<std::string, nlohmann::json>> _jsonKeys;
    std::vector<std::string> _deletedKeys;
    bool _refused = false;
};
