#pragma once
// Creates the level at the player's place in the catalogue with its
// location's environment, starts it, listens for its finish, advances the
// progress counters and reports start and finish to analytics.
#include "core/bootstrap/SingletonBehaviour.h"
#include "levels/catalogue/CommonLocationsSettings.h"
#include "levels/lifecycle/CommonLevel.h"
#include "levels/lifecycle/CurrentLevelAnalyticsInfo.h"

#include "engine/core/ObjectRef.h"
#include "engine/storage/SaveBatch.h"

#include "engine/platform/AnalyticsParameters.h"

#include <memory>
#include <string>

/// Parameters of a level analytics event, in send order.
using LevelEventData = engine::AnalyticsParameters;

class CommonLevelsManager : public SingletonBehaviour<CommonLevelsManager> {
    ENGINE_TYPE(CommonLevelsManager, SingletonBehaviour<CommonLevelsManager>)
public:
    std::shared_ptr<CommonLocationsSettings> _currentLocationsSettings;
    bool _useAnotherCounterForBonusLevel = false;

    CommonLocationsSettings* CurrentLocationsSettings() const { return _currentLocationsSettings.get(); }
    CommonLevel* CurrentLevel() const { return _currentLevel.Get(); }
    CurrentLevelAnalyticsInfo CurrentLevelAnalytics() const { return _currentLevelAnalytics; }
    CommonLevelInfo* CurrentLevelInfo() const { return _currentLevelInfo; }
    CommonLocationInfo* CurrentLocationInfo() const { return _currentLocationInfo; }
    engine::Transform* SpawnObjectsRoot() const;
    CameraController* CurrentCameraController() const;

    /// The level at the current catalogue position.
    void CreateLevel();
    virtual void CreateLevel(CommonLevelInfo* levelInfo, CommonLocationInfo* location);
    virtual void StartLevel();
    virtual void CurrentLevelOnOnLevelFinished(const CommonLevelFinishInfo& info);
    virtual void EditStartEventData(LevelEventData& data) {}
    virtual void EditFinishEventData(LevelEventData& data) {}
    void InvokeFinishEvent(bool isWin);

    /// Counts of this run, for the run report.
    int LevelsStarted() const { return _started; }
    int LevelsWon() const { return _won; }
    int LevelsLost() const { return _lost; }

    static void Reflect(engine::Reflector<CommonLevelsManager>& r);

protected:
    /// True when a level was created (a missing template leaves the previous state).
    bool _lastCreateSucceeded = false;

    /// A catalogue entry for an error: its name or guid, where it is in the
    /// catalogue, and why it gives no level.
    std::string DescribeEntry(const CommonLevelInfo* levelInfo) const;
    /// When no level exists after a failed creation: logs it and quits with exit code 1.
    void FailWithoutLevel();
    /// Keys of the default save file that a win writes with its progress, in the same save.
    virtual void AddToWinSave(engine::SaveBatch& batch) {}

private:
    void SendLevelEvent(const char* name, const LevelEventData& data);

    engine::ObjectRef<CommonLevel> _currentLevel;
    CurrentLevelAnalyticsInfo _currentLevelAnalytics;
    CommonLevelInfo* _currentLevelInfo = nullptr;
    CommonLocationInfo* _currentLocationInfo = nullptr;
    engine::Signal<const CommonLevelFinishInfo&>::Token _finishToken = 0;
    int _started = 0, _won = 0, _lost = 0;
};

/// The game's levels manager: Menu after each creation, Finish and the
/// result screen after each finish.
class LevelsManager : public CommonLevelsManager {
    ENGINE_TYPE(LevelsManager, CommonLevelsManager)
public:
    using CommonLevelsManager::CreateLevel;
    void CreateLevel(CommonLevelInfo* levelInfo, CommonLocationInfo* location) override;
    void CurrentLevelOnOnLevelFinished(const CommonLevelFinishInfo& info) override;

protected:
    void AddToWinSave(engine::SaveBatch& batch) override;
};
