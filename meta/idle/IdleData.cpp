/*
 * Computes card prices and texts from the designer's catalogue, and keeps the player's levels and
 * collection time on disk. A change to the player data is built as a full new State and passed to
 * Write, which replaces the state in memory only after saving. Write and LoadData depend on each
 * other: the first numbers its changes, and the second compares the numbers in the two save files
 * to find a change that was cut short. Validate stands apart and checks a catalogue without
 * altering it.
 */
#include "meta/idle/IdleCardConfig.h"
#include "meta/idle/IdleCardDynamicData.h"
#include "meta/idle/IdlePlayerData.h"
#include "meta/idle/IdleSettings.h"

#include "economy/resources/CurrencyAccount.h"
#include "economy/resources/CurrencySource.h"

#include "engine/calendar/SystemClock.h"
#include "engine/log/Log.h"
#include "engine/storage/SaveBatch.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <limits>
#include <set>

ENGINE_REGISTER(IdleSettings)

// ---------------------------------------------------------------- catalogue

void IdleCardConfig::Reflect(engine::Reflector<IdleCardConfig>& r) {
    r.Field("idleType", &IdleCardConfig::idleType)
        .Field("cardBackground", &IdleCardConfig::cardBackground)
        .Field("disabledCardBackground", &IdleCardConfig::disabledCardBackground)
        .Field("cardIcon", &IdleCardConfig::cardIcon)
        .Field("disabledCardIcon", &IdleCardConfig::disabledCardIcon)
        .Field("name", &IdleCardConfig::name)
        .Field("positionIndex", &IdleCardConfig::positionIndex)
        .Field("startPrice", &IdleCardConfig::startPrice)
        .Field("priceChangeValue", &IdleCardConfig::priceChangeValue)
        .Field("startModificator", &IdleCardConfig::startModificator)
        .Field("modificatorChangeValue", &IdleCardConfig::modificatorChangeValue)
        .Field("maxLevel", &IdleCardConfig::maxLevel);
}

// Linear: level 1 costs startPrice and each further level adds priceChangeValue. With 100 and 50,
// level 3 costs 100 + 2 * 50 = 200.
int32_t IdleCardConfig::Price(int32_t level) const {
    const int64_t price = int64_t(startPrice) + (int64_t(level) - 1) * priceChangeValue;
    // The sum is made in 64 bits and held to the int32_t range, so a steep price stops at the
    // limit instead of wrapping: 100 + 3 * 1000000000 becomes 2147483647.
    return int32_t(std::clamp<int64_t>(price, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void IdleSettings::Reflect(engine::Reflector<IdleSettings>& r) {
    r.Field("idleCardConfigs", &IdleSettings::idleCardConfigs)
        .Field("levelUpImpact", &IdleSettings::levelUpImpact)
        .Field("failLevelUpImpact", &IdleSettings::failLevelUpImpact)
        .Field("levelUpCardSound", &IdleSettings::levelUpCardSound)
        .Field("failLevelUpCardSound", &IdleSettings::failLevelUpCardSound)
        .Field("LevelFormatText", &IdleSettings::LevelFormatText)
        .Field("TimeBetweenFreeCards", &IdleSettings::TimeBetweenFreeCards);
}

// The pointer leads into idleCardConfigs, so it must not be kept across a change to that vector.
const IdleCardConfig* IdleSettings::GetIdleConfig(const std::string& type) const {
    for (const IdleCardConfig& c : idleCardConfigs)
        if (c.idleType == type) return &c;
    return nullptr;
}

// The level is not compared with maxLevel here, so a level past the last still gets computed
// values.
std::optional<IdleLevelInfo> IdleSettings::GetIdleLevelInfo(const std::string& type, int32_t level) const {
    const IdleCardConfig* c = GetIdleConfig(type);
    if (!c) return std::nullopt;
    return IdleLevelInfo{c->Modificator(level), c->Price(level)};
}

// Stops at the first mistake. Slots inside 0 .. count - 1 that never repeat must fill the range,
// so gaps need no test of their own: for three cards 0, 2, 1 passes, while 0, 1, 3 fails on the 3.
// An empty catalogue passes.
std::string IdleSettings::Validate() const {
    const int count = int(idleCardConfigs.size());
    std::set<std::string> types;
    std::set<int32_t> slots;
    for (int i = 0; i < count; ++i) {
        const IdleCardConfig& c = idleCardConfigs[size_t(i)];
        const std::string field = "idleCardConfigs[" + std::to_string(i) + "]";
        if (c.idleType.empty()) return field + ".idleType is empty";
        if (!types.insert(c.idleType).second) return field + ".idleType \"" + c.idleType + "\" has a config already";
        if (c.positionIndex < 0 || c.positionIndex >= count)
            return field + ".positionIndex " + std::to_string(c.positionIndex) + " is outside the cards (0.." +
                   std::to_string(count - 1) + ")";
        if (!slots.insert(c.positionIndex).second)
            return field + ".positionIndex " + std::to_string(c.positionIndex) + " is taken by another card";
        if (c.maxLevel < 1) return field + ".maxLevel " + std::to_string(c.maxLevel) + " is below 1";
        if (c.startPrice < 0 || c.priceChangeValue < 0) return field + ": a price below 0";
    }
    return {};
}

// ---------------------------------------------------------------- a card's texts

IdleCardUpdateData IdleCardDynamicData::GetUpdateData(const std::string& levelFormat) const {
    IdleCardUpdateData d;
    d.state = state;
    d.levelText = levelFormat;
    // Stored levels start at 0 and shown ones at 1, so a stored 4 with "Level {0}" reads "Level
    // 5".
    const std::string shown = std::to_string(int64_t(level) + 1);
    const auto at = d.levelText.find("{0}");
    // A format without the placeholder still shows the level, at its end: "Lv" becomes "Lv 5".
    if (at == std::string::npos) d.levelText += " " + shown;
    else d.levelText.replace(at, 3, shown);
    d.priceText = state == IdleCardStates::LockedMax ? "Max" : state == IdleCardStates::ADS ? "Free" : std::to_string(price);
    return d;
}

// ---------------------------------------------------------------- player data

namespace {
using Keys = IdlePlayerData::SaveKeys;

nlohmann::json ToJson(const IdlePlayerData::State& s, int32_t number) {
    nlohmann::json levels = nlohmann::json::object();
    for (const auto& [type, level] : s.levels) levels[type] = level;
    return {{"number", number}, {"levels", levels}, {"lastReceive", s.lastReceivePassiveIncomeTime.ToString()}};
}

/// A paid change record; false when absent or not of the written form.
bool FromJson(const nlohmann::json& j, IdlePlayerData::State& s, int32_t& number) {
    // Presence is tested before each [] because reading a missing key of a const json object is
    // undefined behaviour.
    if (!j.is_object() || !j.contains("number") || !j["number"].is_number_integer() || !j.contains("levels") ||
        !j["levels"].is_object() || !j.contains("lastReceive") || !j["lastReceive"].is_string())
        return false;
    auto time = engine::DateTime::Parse(j["lastReceive"].get<std::string>());
    if (!time) return false;
    // Filled aside and moved into s at the end, so a bad level halfway through leaves s and number
    // as they were.
    IdlePlayerData::State out;
    for (const auto& [type, level] : j["levels"].items()) {
        if (!level.is_number_integer()) return false;
        out.levels[type] = std::max(0, level.get<int32_t>());
    }
    out.lastReceivePassiveIncomeTime = *time;
    s = std::move(out);
    number = j["number"].get<int32_t>();
    return true;
}
} // namespace

IdlePlayerData::IdlePlayerData() { LoadData(); }

int32_t IdlePlayerData::GetIdleLevel(const std::string& type) const {
    auto it = _state.levels.find(type);
    return it == _state.levels.end() ? 0 : it->second;
}

bool IdlePlayerData::IncreaseLevel(const std::string& type) {
    // Works on a copy, so a failed write leaves the current levels alone. The card's maxLevel is
    // not checked here; that is left to the caller.
    State next = _state;
    next.levels[type] = GetIdleLevel(type) + 1;
    return Write(next);
}

bool IdlePlayerData::WriteIdleFile(const State& state, int32_t number) const {
    // Levels, time and number share one batch, so the number in the file belongs to the data
    // beside it.
    engine::SaveBatch batch(Keys::FILE_PATH);
    for (const auto& [type, level] : state.levels) batch.Set(Keys::IdleLevelKeyPrefix + type, level);
    batch.Set(Keys::LastReceiveIncomeTimeKey, state.lastReceivePassiveIncomeTime);
    batch.Set(Keys::ChangeNumberKey, number);
    return batch.Commit();
}

bool IdlePlayerData::Write(const State& next, CurrencyAccount* coins, int64_t coinDelta) {
    CurrencySource source(CurrencySource::Idle);
    // After change 7 this one is 8 in both files. The member moves on only after saving, so a
    // failed attempt uses up no number.
    const int32_t number = _changeNumber + 1;
    int32_t balance = 0;
    if (coins) {
        balance = coins->BalanceAfter(coinDelta);
        engine::SaveBatch paid(CurrencyAccount::SaveFilePath);
        // The record carries the whole next state, not the difference, so LoadData can restore it
        // without knowing what was bought or collected.
        paid.Set(coins->SaveKey(), balance).Set(Keys::PaidChangeKey, ToJson(next, number));
        if (!paid.Commit()) {
            engine::Log::Error("Idle income: the change could not be saved; no coins and no level changed");
            return false;
        }
    }
    // A paid change is already settled by the commit above, so a failure here must not return
    // false: the caller would take the coins as unmoved. Without coins this is the only save, and
    // its failure cancels the change.
    if (!WriteIdleFile(next, number)) {
        if (!coins) {
            engine::Log::Error(std::string("Idle income: ") + Keys::FILE_PATH + " could not be written; nothing changed");
            return false;
        }
        // The coins' file holds the change; the next load writes it here.
        engine::Log::Error(std::string("Idle income: ") + Keys::FILE_PATH +
                           " could not be written; the change is kept with the coins and written at the next start");
    }
    _state = next;
    _changeNumber = number;
    // Comes last, so whoever reacts to the new balance already finds the new levels and time here.
    if (coins) coins->ApplyWritten(balance);
    return true;
}

void IdlePlayerData::LoadData() {
    _state = State{};
    const std::string prefix = Keys::IdleLevelKeyPrefix;
    // Levels come from the keys in the file, not from the catalogue, so a type without a config
    // keeps its level. "idle_level_Force" gives "Force"; a bare prefix is skipped.
    for (const std::string& key : engine::SaveStore::Keys(Keys::FILE_PATH))
        if (key.size() > prefix.size() && key.compare(0, prefix.size(), prefix) == 0)
            _state.levels[key.substr(prefix.size())] = std::max(0, engine::SaveStore::Load(key, 0, Keys::FILE_PATH));
    // Without a stored time the clock starts now, so a new player has no absence to be paid for.
    _state.lastReceivePassiveIncomeTime =
        engine::SaveStore::Load(Keys::LastReceiveIncomeTimeKey, engine::SystemClock::Now(), Keys::FILE_PATH);
    _changeNumber = engine::SaveStore::Load(Keys::ChangeNumberKey, 0, Keys::FILE_PATH);

    const nlohmann::json record =
        engine::SaveStore::Load(Keys::PaidChangeKey, nlohmann::json(), CurrencyAccount::SaveFilePath);
    if (record.is_null()) return;
    State paid;
    int32_t number = 0;
    if (!FromJson(record, paid, number)) {
        engine::Log::Error(std::string(CurrencyAccount::SaveFilePath) + ": " + Keys::PaidChangeKey +
                           " is not an idle change record; it is ignored");
        return;
    }
    // Equal numbers are the normal case. The record is lower after a change without coins: with
    // record 8 and idle file 9, replaying the record would undo change 9.
    if (number <= _changeNumber) return;
    // Paid for, but killed before it reached the idle file.
    engine::Log::Info(std::string("Idle income: change ") + std::to_string(number) + " was paid but not kept in " +
                      Keys::FILE_PATH + "; it is written now");
    _state = paid;
    _changeNumber = number;
    // The result is not needed: if this write fails, memory still holds the paid state and the
    // record stays in the coins' file for the next load.
    WriteIdleFile(_state, _changeNumber);
}

// Keeps the number, since a backup is not a change and must not look newer than the record.
bool IdlePlayerData::SaveData() const { return WriteIdleFile(_state, _changeNumber); }

// The record has to go too, or LoadData would find its number above 0 and bring the old levels
// back. The coin balance in that file is not touched.
void IdlePlayerData::DeleteData() {
    engine::SaveStore::DeleteFile(Keys::FILE_PATH);
    engine::SaveStore::DeleteKey(Keys::PaidChangeKey, CurrencyAccount::SaveFilePath);
    LoadData();
}
