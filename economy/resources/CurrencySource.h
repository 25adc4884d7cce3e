#pragma once
// Names what the balance changes made while it lives are for, so that the run
// report can say where coins and keys came from and went:
//
//   CurrencySource source(CurrencySource::DailyRewards);
//   transaction.Commit();             // counted under "dailyRewards"
//
// Scopes nest (the innermost names the change); a change made outside any
// is counted under "other".
class CurrencySource {
public:
    static constexpr const char* Levels = "levels";
    static constexpr const char* DailyRewards = "dailyRewards";
    static constexpr const char* Missions = "missions";
    static constexpr const char* Chests = "chests";
    static constexpr const char* Idle = "idle";
    static constexpr const char* Wheel = "wheel";
    static constexpr const char* Progress = "progressRewards";
    static constexpr const char* Shop = "shop";
    static constexpr const char* Marketing = "marketing";
    /// A balance read from the save file (at start, or again after the data was deleted).
    static constexpr const char* Loaded = "loadedFromSave";
    static constexpr const char* Other = "other";

    /// `name` must outlive the scope (one of the names above).
    explicit CurrencySource(const char* name) : _previous(s_current) { s_current = name; }
    ~CurrencySource() { s_current = _previous; }
    CurrencySource(const CurrencySource&) = delete;
    CurrencySource& operator=(const CurrencySource&) = delete;

    /// The innermost live scope's name, Other without one.
    static const char* Current() { return s_current ? s_current : Other; }

private:
    const char* _previous;
    static inline const char* s_current = nullptr;
};
