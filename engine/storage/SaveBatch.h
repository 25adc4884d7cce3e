#pragma once
// Several keys of one save file written together: all of them reach the disk
// in one atomic replace of the file, or none does. Use it wherever keys only
// make sense together (a price and what it bought, a counter and an index),
// so that a kill between two writes can never leave half of a change.
//
//   engine::SaveBatch batch("СurrenciesData.sav");
//   batch.Set("CURRENCY_MAIN", coins).Set("owned_skins", skins);
//   if (!batch.Commit()) ...   // nothing was changed
//
// Nothing is written before Commit; a batch left uncommitted changes nothing.
#include "engine/calendar/DateTime.h"
#include "engine/storage/DateTimeJson.h"
#include "engine/storage/ISaveStore.h"
#include "engine/storage/SaveStore.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class SaveBatch {
public:
    explicit SaveBatch(std::string_view file = SaveStore::DefaultFile) : _file(file) {}

    SaveBatch& Set(std::string_view key, int32_t value) { return Put(key, value); }
    SaveBatch& Set(std::string_view key, bool value) { return Put(key, value); }
    SaveBatch& Set(std::string_view key, float value) { return Put(key, value); }
    SaveBatch& Set(std::string_view key, std::string_view value) { return Put(key, std::string(value)); }
    SaveBatch& Set(std::string_view key, const char* value) { return Put(key, std::string(value ? value : "")); }
    SaveBatch& Set(std::string_view key, const std::string& value) { return Put(key, value); }
    SaveBatch& Set(std::string_view key, DateTime value) { return Put(key, value); }
    SaveBatch& Set(std::string_view key, const StringList& value) { return Put(key, value); }
    SaveBatch& Set(std::string_view key, const nlohmann::json& value) { return Put(key, value); }
    /// Any type with nlohmann to_json; a value that does not convert fails the whole batch.
    template <class T>
    SaveBatch& Set(std::string_view key, const T& value);
    /// Removes `key` from the file as part of the batch.
    SaveBatch& Delete(std::string_view key);

    /// Writes every change in one replace of the file; true once it is on disk. On false nothing
    /// changed (the reason is logged). The batch is empty afterwards either way.
    bool Commit();

    bool Empty() const { return _changes.empty(); }
    const std::string& File() const { return _file; }

private:
    SaveBatch& Put(std::string_view key, SaveValue value);
    void Fail(std::string_view key, const char* what);

    std::string _file;
    std::vector<ISaveStore::Change> _changes;
    bool _failed = false;
};

template <class T>
SaveBatch& SaveBatch::Set(std::string_view key, const T& value) {
    static_assert(!std::is_arithmetic_v<T>,
                  "SaveBatch keeps int32_t, bool and float: convert other numbers to one of them");
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return Set(key, std::string_view(value));
    } else {
        nlohmann::json j;
        try {
            j = value;
        } catch (const std::exception& e) {
            Fail(key, e.what());
            return *this;
        }
        return Put(key, std::move(j));
    }
}

} // namespace engine
