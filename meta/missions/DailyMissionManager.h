#pragma once
// Today's daily missions: dailyMissionsCount kinds drawn from the catalogue
// on the first start of each local day, each with a random target; their
// progress survives restarts within the day (saved after every change), and
// a start on a new local day (or the first menu after local midnight in a
// game left open) draws a new set.
//
// Bad data is refused, not guessed at: a kind with MinValue <= 0 or
// MaxValue < MinValue is left out of the catalogue with an error; a saved
// mission whose kind left the catalogue is dropped (its slot drawn anew); a
// catalogue smaller than the active count is an error once, and the set is
// then the whole catalogue, kept like any other.
//
// The game's events feed the game's kinds: levels won, boss fatalities
// graded Perfect, enemies killed holding a knife or a shotgun, ring-outs and
// coins earned.
#include "core/bootstrap/SingletonBehaviour.h"
#include "core/states/GameState.h"
#include "core/utils/Event.h"
#include "meta/missions/DailyMissionBase.h"
#include "meta/missions/DailyMissionSettings.h"
#include "combat/finish/SuccessfulActionType.h"

#include "engine/core/ObjectRef.h"
#include "engine/core/Signal.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CharacterBase;
class CommonLevel;
class CommonLevelFinishInfo;
class LevelFinishController;
struct CurrencyUpdateData;


class DailyMissionManager : public SingletonBehaviour<DailyMissionManager> {
    ENGINE_TYPE(DailyMissionManager, SingletonBehaviour<DailyMissionManager>)
public:
    static constexpr const char* LastActiveDateKey = "last_active_daily_mission_date";
    static constexpr const char* LastActiveMissionsKey = "last_active_daily_missions";

    Event<DailyMissionBase*> OnAnyMissionCompleted;
    Event<DailyMissionBase*> OnNewMissionAdded;
    /// Raised after a mission's reward was claimed, with the mission.
    Event<DailyMissionBase*> OnAnyMissionClaimed;

    /// Missions active at once, ~3.
    int32_t dailyMissionsCount = 3;
    std::vector<std::shared_ptr<DailyMissionSettings>> availableMissionsSettings;

    /// Checks the catalogue, then StartMissions; subscribes to the game's events.
    void Initialize() override;
    void OnDestroy() override;

    /// Puts in another catalogue and active count (a designer's check, tests),
    /// checks it and starts the missions again.
    void SetCatalogue(std::vector<std::shared_ptr<DailyMissionSettings>> kinds, int32_t count);
    /// Loads today's set, or draws a new one on a new local day.
    void StartMissions();
    /// Adds progress to the active mission of that kind; nothing when the
    /// kind is not active or the mission is complete.
    void AddValueToMission(const std::string& type, int32_t additionalValue);
    /// Active missions in the order they were drawn.
    const std::vector<std::unique_ptr<DailyMissionBase>>& ActiveMissions() const { return _activeMissions; }
    DailyMissionBase* FindActive(const std::string& type) const;
    std::string PrintActiveMissions() const;
    /// Writes the set (and, with `withDate`, today as its date) in one save.
    bool SaveMissions(bool withDate = false);
    /// The catalogue entries that passed the checks.
    const std::vector<std::shared_ptr<DailyMissionSettings>>& Catalogue() const { return _catalogue; }
    /// Missions completed since start (for run reports).
    int CompletedCount() const { return _completedCount; }
    int ClaimedCount() const { return _claimedCount; }

    virtual void ActiveMissionOnRewardClaimed(DailyMissionBase* claimedMission);

    static void Reflect(engine::Reflector<DailyMissionManager>& r);

private:
    void CheckCatalogue();
    int32_t ActiveCount() const;
    std::shared_ptr<DailyMissionSettings> FindSettings(const std::string& type) const;
    bool LoadMissions();
    void ReloadMissions();
    DailyMissionBase* ActivateMission(const std::shared_ptr<DailyMissionSettings>& settings);
    void TopUp();
    void Subscribe(DailyMissionBase* mission);
    void UnsubscribeAll();

    // The game's events.
    void GameStateManagerOnOnGameStateChanged(GameState state);
    void FollowLevel(CommonLevel* level);
    void CurrentLevelOnOnLevelFinished(const CommonLevelFinishInfo& info);
    void EnemyOnOnKilled(CharacterBase* enemy);
    void FinishOnOnFatalityGraded(SuccessfulActionType grade);
    void CoinsOnUpdateBalance(const CurrencyUpdateData& data);

    std::vector<std::shared_ptr<DailyMissionSettings>> _catalogue;
    std::vector<std::unique_ptr<DailyMissionBase>> _activeMissions;
    /// Claimed missions, kept alive while their claim's callers still hold them.
    std::vector<std::unique_ptr<DailyMissionBase>> _retired;
    /// The local day whose set is active.
    int64_t _setDay = -1;
    int _completedCount = 0;
    int _claimedCount = 0;
    engine::Signal<GameState>::Token _stateToken = 0;
    engine::ObjectRef<CommonLevel> _followedLevel;
    engine::Signal<const CommonLevelFinishInfo&>::Token _finishToken = 0;
    engine::ObjectRef<CharacterBase> _followedEnemy;
    engine::ObjectRef<LevelFinishController> _followedFinish;
    EventToken _killToken;
    EventToken _gradeToken;
    EventToken _coinsToken;
};
