#pragma once
// The player's idle income data: card levels and when income was last
// collected (a UTC instant, so a daylight-saving change or a trip across
// zones neither adds nor takes away time), in "IdleData.sav".
//
// Changes that belong to coins (a level bought, income collected) are
// written with the coin balance in one save of the coins' file
// "СurrenciesData.sav": the balance and a record of the idle data after the
// change, numbered. "IdleData.sav" is written next with the same number. A
// kill between the two leaves the record ahead of "IdleData.sav", and the
// next load writes it there: a level is never paid without being kept, nor
// kept with its price refunded, and collected income is never paid twice.
#include "engine/calendar/DateTime.h"

#include <cstdint>
#include <map>
#include <string>

class CurrencyAccount;

class IdlePlayerData {
public:
    struct SaveKeys {
        static constexpr const char* FILE_PATH = "IdleData.sav";
        static constexpr const char* IdleLevelKeyPrefix = "idle_level_";
        static constexpr const char* LastReceiveIncomeTimeKey = "last_receive_income_time";
        /// Number of the last change written to FILE_PATH.
        static constexpr const char* ChangeNumberKey = "idle_change_number";
        /// In the coins' file: the idle data after the last change that moved coins, and its number.
        static constexpr const char* PaidChangeKey = "idle_paid_change";
    };

    /// Card levels by type and the time of the last collection.
    struct State {
        std::map<std::string, int32_t> levels;
        engine::DateTime lastReceivePassiveIncomeTime;
        bool operator==(const State&) const = default;
    };

    /// Loads at once.
    IdlePlayerData();

    /// Last collection; the load time when never stored.
    engine::DateTime lastReceivePassiveIncomeTime() const { return _state.lastReceivePassiveIncomeTime; }
    /// Stored level of `type`; 0 when absent.
    int32_t GetIdleLevel(const std::string& type) const;
    /// One level more for `type`, written at once; false (nothing changed) when the write failed.
    bool IncreaseLevel(const std::string& type);
    const State& Current() const { return _state; }

    /// Writes `next` as the new data; with `coins`, the balance changed by
    /// `coinDelta` goes in the same save (see above) and is applied and
    /// announced after. False, and nothing changed, when the first save failed.
    bool Write(const State& next, CurrencyAccount* coins = nullptr, int64_t coinDelta = 0);

    /// Reads "IdleData.sav"; a paid change recorded after it is written there first.
    void LoadData();
    /// Writes the data as it is (the pause and quit backup); false when the write failed.
    bool SaveData() const;
    /// Deletes "IdleData.sav" and the paid change record; the data become a new player's.
    void DeleteData();

private:
    bool WriteIdleFile(const State& state, int32_t number) const;

    State _state;
    int32_t _changeNumber = 0;
};
