/*
 * Keeps a small set of daily missions running: drawn from a checked catalogue, fed by game events,
 * saved on progress and loaded again on a later start the same local day. Initialize checks the
 * catalogue before StartMissions loads or draws, then listens to the game state and the coin
 * balance; entering the Game state hooks the current level as well. Progress goes from an event
 * handler through AddValueToMission to the mission, whose own events lead back to the manager,
 * which saves. A claim comes back the same way and takes the mission out of the set.
 */
#include "meta/missions/DailyMissionBase.h"
#include "meta/missions/DailyMissionManager.h"
#include "meta/missions/DailyMissionSettings.h"
#include "meta/missions/DailyMissionType.h"

#include "combat/bots/CharacterCombat.h"
#include "combat/characters/CharacterBase.h"
#include "combat/characters/HealthComponent.h"
#include "combat/finish/LevelFinishController.h"
#include "combat/weapons/CharacterWeaponController.h"
#include "core/states/GameStateManager.h"
#include "core/utils/ListUtills.h"
#include "economy/resources/CurrencySource.h"
#include "economy/resources/MainMoneyHandler.h"
#include "economy/resources/RewardSO.h"
#include "levels/catalogue/LevelTypes.h"
#include "levels/duel/Level.h"
#include "levels/lifecycle/CommonLevelsManager.h"

#include "engine/calendar/LocalCalendar.h"
#include "engine/data/Reflect.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/storage/SaveBatch.h"
#include "engine/storage/SaveStore.h"

#include <algorithm>
#include <cstdio>

ENGINE_REGISTER(DailyMissionSettings)
ENGINE_REGISTER(DailyMissionManager)

// ---------------------------------------------------------------- one mission

void DailyMissionSettings::Reflect(engine::Reflector<DailyMissionSettings>& r) {
    r.Field("DailyMissionType", &DailyMissionSettings::DailyMissionType)
        .Field("DailyMissionTarget", &DailyMissionSettings::DailyMissionTarget)
        .Field("MinValue", &DailyMissionSettings::MinValue)
        .Field("MaxValue", &DailyMissionSettings::MaxValue)
        .Field("Reward", &DailyMissionSettings::Reward);
}

// Completion is raised before progress, with isCompleted already set. The manager saves on the
// progress event, so that save holds the completed flag too. The value is not capped: at 4 of 5,
// adding 3 stores 7 and completes the mission.
void DailyMissionBase::SetCurrentValue(int32_t value) {
    currentValue = value;
    if (currentValue >= targetValue && !isCompleted) {
        isCompleted = true;
        OnCompleted.Invoke(this);
    }
    OnMissionProgressChanged.Invoke(this);
}

// Passes 1 when progress overshoots (7 of 5 gives 1.4), so a caller that fills a bar clamps it. A
// zero target gives 0 instead of dividing by zero.
float DailyMissionBase::CurrentProgress() const {
    return targetValue == 0 ? 0.0f : static_cast<float>(currentValue) / static_cast<float>(targetValue);
}

std::string DailyMissionBase::CurrentProgressText() const {
    return std::to_string(currentValue) + "/" + std::to_string(targetValue);
}

std::string DailyMissionBase::ToString() const {
    return "Current: " + std::to_string(currentValue) + ". Target: " + std::to_string(targetValue) + "\n" +
           "IsCompleted: " + (isCompleted ? "True" : "False") + ". Text: " +
           (missionSettings ? missionSettings->DailyMissionTarget : std::string());
}

// Raises no events, so preparing a mission causes neither a save nor a completion.
void DailyMissionBase::StartMission(int32_t target) {
    currentValue = 0;
    targetValue = target;
    isCompleted = false;
}

void DailyMissionBase::AddValue(int32_t value) {
    if (isCompleted) return;
    SetCurrentValue(currentValue + value);
}

// The flag goes up before SetCurrentValue, so that call raises progress but not OnCompleted: the
// manager saves a skip without adding it to its completed count. At 2 of 5 the value becomes 5.
void DailyMissionBase::SkipMission() {
    isCompleted = true;
    SetCurrentValue(targetValue);
}

// Pays first and reports second; the manager takes the mission out of the active set during the
// Invoke. Completion is not checked here, so callers check it, as the claim button does. A mission
// without a reward is claimed all the same.
void DailyMissionBase::ClaimRewardMission() {
    // A named local, so it lives to the end of the method and spans both Collect and the claim
    // handlers.
    CurrencySource source(CurrencySource::Missions);
    if (missionSettings && missionSettings->Reward) missionSettings->Reward->Collect();
    OnRewardClaimed.Invoke(this);
}

// The key is copied out because the manager finds, saves and restores missions by it. Null
// settings leave the key as it was.
void DailyMissionBase::ApplySettings(std::shared_ptr<DailyMissionSettings> settings) {
    missionSettings = std::move(settings);
    if (missionSettings) type = missionSettings->DailyMissionType;
}

// ---------------------------------------------------------------- the set

void DailyMissionManager::Reflect(engine::Reflector<DailyMissionManager>& r) {
    r.Field("dailyMissionsCount", &DailyMissionManager::dailyMissionsCount)
        .Field("availableMissionsSettings", &DailyMissionManager::availableMissionsSettings);
}

// The order matters: loading looks kinds up in _catalogue, so the check comes first, and the
// game's events are joined once there is a set to receive them.
void DailyMissionManager::Initialize() {
    SingletonBehaviour<DailyMissionManager>::Initialize();
    CheckCatalogue();
    StartMissions();
    _stateToken = GameStateManager::Instance()->OnGameStateChanged.AddListener(
        [this](GameState state) { GameStateManagerOnOnGameStateChanged(state); });
    _coinsToken = MainMoneyHandler::Instance()->UpdateBalance.Add([this](const CurrencyUpdateData& d) { CoinsOnUpdateBalance(d); });
}

// The listeners capture this, so they must come off before the manager goes. The other singletons
// may be gone already, hence the HasInstance checks.
void DailyMissionManager::OnDestroy() {
    UnsubscribeAll();
    FollowLevel(nullptr);
    if (_stateToken && GameStateManager::HasInstance()) GameStateManager::Instance()->OnGameStateChanged.RemoveListener(_stateToken);
    _stateToken = 0;
    if (_coinsToken && MainMoneyHandler::HasInstance()) MainMoneyHandler::Instance()->UpdateBalance.Remove(_coinsToken);
    _coinsToken = {};
}

// Does not force a new draw: a set saved today is loaded again, without the kinds no longer
// listed, then cut or topped up to the new count. With three missions saved and a count of 2, the
// first two by order stay.
void DailyMissionManager::SetCatalogue(std::vector<std::shared_ptr<DailyMissionSettings>> kinds, int32_t count) {
    availableMissionsSettings = std::move(kinds);
    dailyMissionsCount = count;
    CheckCatalogue();
    StartMissions();
}

// Rebuilds _catalogue from nothing, sharing the settings objects. What passes gives the draw what
// it relies on: a non-empty key held by one entry, and 1 <= MinValue <= MaxValue. Bounds 3 and 3
// pass; 3 and 2 do not.
void DailyMissionManager::CheckCatalogue() {
    _catalogue.clear();
    for (size_t i = 0; i < availableMissionsSettings.size(); ++i) {
        const auto& settings = availableMissionsSettings[i];
        const std::string where = "DailyMissionManager: availableMissionsSettings[" + std::to_string(i) + "]";
        if (!settings) {
            engine::Log::Error(where + " is empty");
            continue;
        }
        const std::string name = where + " (" + settings->GetResourcePath() + ", " + settings->DailyMissionType + ")";
        if (settings->DailyMissionType.empty()) {
            engine::Log::Error(name + ": DailyMissionType is empty; left out");
        } else if (settings->MinValue <= 0) {
            engine::Log::Error(name + ": MinValue must be 1 or more, not " + std::to_string(settings->MinValue) + "; left out");
        } else if (settings->MaxValue < settings->MinValue) {
            engine::Log::Error(name + ": MaxValue " + std::to_string(settings->MaxValue) + " is below MinValue " +
                               std::to_string(settings->MinValue) + "; left out");
        } else if (FindSettings(settings->DailyMissionType)) {
            // FindSettings searches the list built so far, so of two entries with the same key the
            // earlier one stays.
            engine::Log::Error(name + ": a second kind with this DailyMissionType; left out");
        } else {
            _catalogue.push_back(settings);
        }
    }
    if (dailyMissionsCount > 0 && int32_t(_catalogue.size()) < dailyMissionsCount)
        engine::Log::Error("DailyMissionManager: the catalogue holds " + std::to_string(_catalogue.size()) +
                           " usable kinds, fewer than dailyMissionsCount " + std::to_string(dailyMissionsCount) +
                           "; every kind is active each day");
}

// A count of 3 with 2 kinds gives 2; a count of -1 gives 0. ReloadMissions needs the cap, as it
// indexes the shuffled kinds up to this number.
int32_t DailyMissionManager::ActiveCount() const {
    return std::max<int32_t>(0, std::min<int32_t>(dailyMissionsCount, int32_t(_catalogue.size())));
}

std::shared_ptr<DailyMissionSettings> DailyMissionManager::FindSettings(const std::string& type) const {
    for (const auto& s : _catalogue)
        if (s->DailyMissionType == type) return s;
    return nullptr;
}

// A kind is active at most once, so the first match is the one. The pointer is borrowed from the
// set.
DailyMissionBase* DailyMissionManager::FindActive(const std::string& type) const {
    for (const auto& m : _activeMissions)
        if (m->Type() == type) return m.get();
    return nullptr;
}

// Listeners come off first, since both paths replace the missions. The saved time is compared by
// date and for equality: a set drawn at 23:50 is not today's at 00:10, and a clock set back by a
// day also leads to a new draw.
void DailyMissionManager::StartMissions() {
    UnsubscribeAll();
    // Kept for the menu check, which notices midnight by comparing it with the current day number.
    _setDay = engine::LocalCalendar::TodayNumber();
    const engine::DateTime saved =
        engine::SaveStore::Load(LastActiveDateKey, engine::DateTime::MinValue());
    // The set is today's when it was drawn on today's local date.
    if (saved.Date() == engine::LocalCalendar::Today() && LoadMissions()) return;
    ReloadMissions();
}

// Returns false only when the stored value is not an object, which sends StartMissions to a new
// draw. An object whose entries are partly or wholly unusable still counts as today's set and is
// topped up.
bool DailyMissionManager::LoadMissions() {
    const nlohmann::json stored = engine::SaveStore::Load(LastActiveMissionsKey, nlohmann::json());
    if (!stored.is_object()) return false;
    struct Entry {
        int order;
        std::unique_ptr<DailyMissionBase> mission;
    };
    std::vector<Entry> entries;
    for (auto it = stored.begin(); it != stored.end(); ++it) {
        const nlohmann::json& m = it.value();
        if (!m.is_object()) continue;
        auto settings = FindSettings(it.key());
        if (!settings) {
            engine::Log::Warning("Daily mission " + it.key() + " is no longer in the catalogue; dropped");
            continue;
        }
        auto mission = std::make_unique<DailyMissionBase>();
        // Missing fields fall back to no progress and the kind's lowest target. A stored target is
        // kept even if the kind's bounds have changed since.
        mission->Restore(it.key(), m.value("currentValue", 0), m.value("targetValue", settings->MinValue),
                         m.value("isCompleted", false));
        mission->ApplySettings(settings);
        entries.push_back({m.value("order", 0), std::move(mission)});
    }
    // nlohmann::json walks an object's keys alphabetically, so the drawn order has to come from
    // the stored number. Entries without one count as 0, and ties keep the key order.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
    _activeMissions.clear();
    for (Entry& e : entries)
        if (int32_t(_activeMissions.size()) < ActiveCount()) _activeMissions.push_back(std::move(e.mission));
    for (const auto& m : _activeMissions) Subscribe(m.get());
    const size_t before = _activeMissions.size();
    TopUp();
    // Writes back when the set differs from the usable entries. With 3 slots, 2 entries grow to 3
    // and 4 are cut to 3, and both cases save; 3 entries load without a write.
    if (_activeMissions.size() != before || entries.size() != _activeMissions.size()) SaveMissions();
    return true;
}

// Takes kinds from the front of a shuffled copy, so none is drawn twice and _catalogue keeps its
// order. The old missions go, including complete ones not yet claimed.
void DailyMissionManager::ReloadMissions() {
    UnsubscribeAll();
    _activeMissions.clear();
    std::vector<std::shared_ptr<DailyMissionSettings>> kinds = _catalogue;
    ListUtills::Shuffle(kinds);
    for (int32_t i = 0; i < ActiveCount(); ++i) ActivateMission(kinds[size_t(i)]);
    // The date marks when the set was drawn. Saves after progress leave it out, or a set still
    // played past midnight would pass as the new day's.
    SaveMissions(true);
}

// Missions already in the set are left alone. The free list is made anew on each pass because the
// draw before it used up a kind. Saving is left to LoadMissions.
void DailyMissionManager::TopUp() {
    while (int32_t(_activeMissions.size()) < ActiveCount()) {
        std::vector<std::shared_ptr<DailyMissionSettings>> free;
        for (const auto& s : _catalogue)
            if (!FindActive(s->DailyMissionType)) free.push_back(s);
        if (free.empty()) return;
        ActivateMission(ListUtills::GetRandomElement(free));
    }
}

// The set owns the mission and the returned pointer is borrowed. Saving is left to the caller, so
// several draws share one save. Bounds 3 and 6 give a target of 3, 4 or 5.
DailyMissionBase* DailyMissionManager::ActivateMission(const std::shared_ptr<DailyMissionSettings>& settings) {
    auto mission = std::make_unique<DailyMissionBase>();
    // Maximum excluded; equal bounds give that value.
    mission->StartMission(engine::Random::Default().Range(settings->MinValue, settings->MaxValue));
    mission->ApplySettings(settings);
    DailyMissionBase* added = mission.get();
    _activeMissions.push_back(std::move(mission));
    Subscribe(added);
    return added;
}

// Removing first keeps a second call from counting a completion twice. The listeners are tied to
// this, which lets UnsubscribeAll drop them without tokens.
void DailyMissionManager::Subscribe(DailyMissionBase* mission) {
    mission->OnCompleted.RemoveAll(this);
    mission->OnRewardClaimed.RemoveAll(this);
    mission->OnMissionProgressChanged.RemoveAll(this);
    mission->OnCompleted.Add(this, [this](DailyMissionBase* m) {
        ++_completedCount;
        OnAnyMissionCompleted.Invoke(m);
    });
    mission->OnRewardClaimed.Add(this, [this](DailyMissionBase* m) { ActiveMissionOnRewardClaimed(m); });
    mission->OnMissionProgressChanged.Add(this, [this](DailyMissionBase*) { SaveMissions(); });
}

void DailyMissionManager::UnsubscribeAll() {
    for (const auto& m : _activeMissions) {
        m->OnCompleted.RemoveAll(this);
        m->OnRewardClaimed.RemoveAll(this);
        m->OnMissionProgressChanged.RemoveAll(this);
    }
}

bool DailyMissionManager::SaveMissions(bool withDate) {
    // Starts as an object rather than null, so even an empty set passes the is_object check in
    // LoadMissions. Keying by kind works because a kind is active at most once.
    nlohmann::json set = nlohmann::json::object();
    int order = 0;
    for (const auto& m : _activeMissions)
        set[m->Type()] = {{"order", order++},
                          {"currentValue", m->CurrentValue()},
                          {"targetValue", m->TargetValue()},
                          {"isCompleted", m->IsCompleted()},
                          {"missionSettings", m->Type()}};
    engine::SaveBatch batch;
    batch.Set(LastActiveMissionsKey, set);
    if (withDate) batch.Set(LastActiveDateKey, engine::LocalCalendar::Now());
    return batch.Commit();
}

void DailyMissionManager::AddValueToMission(const std::string& type, int32_t additionalValue) {
    DailyMissionBase* mission = FindActive(type);
    if (!mission || mission->IsCompleted()) return;
    mission->AddValue(additionalValue);
}

std::string DailyMissionManager::PrintActiveMissions() const {
    std::string text = "ActiveMissions:\n";
    for (const auto& m : _activeMissions) text += m->Type() + ": " + m->ToString() + "\n==================\n";
    return text;
}

void DailyMissionManager::ActiveMissionOnRewardClaimed(DailyMissionBase* claimedMission) {
    ++_claimedCount;
    // Collected while the claimed mission is still in the set, so its kind is not drawn straight
    // back. With kinds A, B, C, D and A, B, C active, claiming B leaves D free; once D is drawn
    // the set is A, C, D.
    std::vector<std::shared_ptr<DailyMissionSettings>> free;
    for (const auto& s : _catalogue)
        if (!FindActive(s->DailyMissionType)) free.push_back(s);
    auto it = std::find_if(_activeMissions.begin(), _activeMissions.end(),
                           [claimedMission](const auto& m) { return m.get() == claimedMission; });
    std::unique_ptr<DailyMissionBase> claimed;
    if (it != _activeMissions.end()) {
        claimed = std::move(*it);
        _activeMissions.erase(it);
        // The claimed mission must cause no more counts or saves. OnRewardClaimed is left alone
        // because it is the event being raised right now.
        claimed->OnCompleted.RemoveAll(this);
        claimed->OnMissionProgressChanged.RemoveAll(this);
    }
    // A replacement is drawn only while something listens for it, as the missions screen does
    // between Show and Hide. Otherwise the slot stays empty until a later load the same day tops
    // it up or a new day draws a set.
    if (!OnNewMissionAdded.IsEmpty() && !free.empty()) {
        DailyMissionBase* added = ActivateMission(ListUtills::GetRandomElement(free));
        OnNewMissionAdded.Invoke(added);
    }
    // Saved before the claim is announced, so the claimed mission has already left the set that
    // was written.
    SaveMissions();
    OnAnyMissionClaimed.Invoke(claimedMission);
    // ClaimRewardMission is still running on this object, so it must not be destroyed here.
    if (claimed) _retired.push_back(std::move(claimed));
}

// ---------------------------------------------------------------- the game's events

void DailyMissionManager::GameStateManagerOnOnGameStateChanged(GameState state) {
    if (state == GameState::Game && CommonLevelsManager::HasInstance()) FollowLevel(CommonLevelsManager::Instance()->CurrentLevel());
    // A game left open past local midnight gets the new day's set at its next menu.
    if (state == GameState::Menu && engine::LocalCalendar::TodayNumber() != _setDay) StartMissions();
}

// Moves the listeners from the old level to the new one; null just lets go. The old objects are
// held by ObjectRef because they may be gone by now. Letting go first also means that following
// the same level twice counts a win once.
void DailyMissionManager::FollowLevel(CommonLevel* level) {
    if (CommonLevel* old = _followedLevel.Get()) old->OnLevelFinished.RemoveListener(_finishToken);
    if (CharacterBase* enemy = _followedEnemy.Get()) enemy->OnKilled().Remove(_killToken);
    if (LevelFinishController* finish = _followedFinish.Get()) finish->OnFatalityGraded().Remove(_gradeToken);
    _finishToken = 0;
    _killToken = _gradeToken = {};
    _followedLevel = level;
    _followedEnemy = nullptr;
    _followedFinish = nullptr;
    if (!level) return;
    _finishToken = level->OnLevelFinished.AddListener([this](const CommonLevelFinishInfo& info) { CurrentLevelOnOnLevelFinished(info); });
    // Wins count on any level, but kills and finish grades come from a duel, so other levels stop
    // here.
    auto* duel = dynamic_cast<Level*>(level);
    if (!duel) return;
    if (CharacterBase* enemy = duel->GetCharacter(CharacterTeam::Enemy)) {
        _followedEnemy = enemy;
        _killToken = enemy->OnKilled().Add([this](CharacterBase* c) { EnemyOnOnKilled(c); });
    }
    if (LevelFinishController* finish = duel->LevelFinishController()) {
        _followedFinish = finish;
        _gradeToken = finish->OnFatalityGraded().Add([this](SuccessfulActionType g) { FinishOnOnFatalityGraded(g); });
    }
}

void DailyMissionManager::CurrentLevelOnOnLevelFinished(const CommonLevelFinishInfo& info) {
    if (info.IsWin) AddValueToMission(DailyMissionType::WinLevels, 1);
}

// A kill feeds at most one kind. Ring-outs are tested first, so a fall while the player holds a
// shotgun adds to RingOuts alone. Otherwise the weapon in the player's hands at the moment of
// death decides; with no weapon held, nothing is counted.
void DailyMissionManager::EnemyOnOnKilled(CharacterBase* enemy) {
    auto* duel = dynamic_cast<Level*>(_followedLevel.Get());
    if (!duel || !enemy) return;
    // A death without a blow is a fall out of the arena.
    if (enemy->HealthComponent() && enemy->HealthComponent()->LastDamageInfo().DamagedRigidbody == nullptr) {
        AddValueToMission(DailyMissionType::RingOuts, 1);
        return;
    }
    CharacterBase* player = duel->GetCharacter(CharacterTeam::Player);
    CharacterWeaponController* weapons = player ? CharacterCombat::WeaponController(player) : nullptr;
    if (!weapons || !weapons->IsWeapon()) return;
    AddValueToMission(weapons->IsRifleWeapon() ? DailyMissionType::ShotgunKills : DailyMissionType::KnifeKills, 1);
}

void DailyMissionManager::FinishOnOnFatalityGraded(SuccessfulActionType grade) {
    if (grade == SuccessfulActionType::Perfect) AddValueToMission(DailyMissionType::PerfectBossFinishes, 1);
}

// Counts income, not the balance: 100 to 130 adds 30, while 130 to 90 adds nothing and takes no
// progress back. A mission reward that raises this balance counts too.
void DailyMissionManager::CoinsOnUpdateBalance(const CurrencyUpdateData& data) {
    if (data.newBalance > data.oldBalance) AddValueToMission(DailyMissionType::EarnCoins, data.newBalance - data.oldBalance);
}
