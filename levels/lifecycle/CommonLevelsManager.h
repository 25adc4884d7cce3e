#pragma once
// Creates, starts and finishes the levels of the catalogue. (The catalogue
// and level templates arrive with the level loop; for now it counts what it
// was asked and moves the game state as the game's manager does.)
#include "core/bootstrap/SingletonBehaviour.h"
#include "levels/lifecycle/CurrentLevelAnalyticsInfo.h"

namespace engine {
class Transform;
}
class CameraController;

class CommonLevelsManager : public SingletonBehaviour<CommonLevelsManager> {
    ENGINE_TYPE(CommonLevelsManager, SingletonBehaviour<CommonLevelsManager>)
public:
    virtual void CreateLevel();
    virtual void StartLevel();
    const CurrentLevelAnalyticsInfo& CurrentLevelAnalytics() const { return _analytics; }
    engine::Transform* SpawnObjectsRoot() const { return nullptr; }
    CameraController* CurrentCameraController() const { return nullptr; }
    int CreatedLevels() const { return _created; }
    int StartedLevels() const { return _started; }

protected:
    CurrentLevelAnalyticsInfo _analytics;
    int _created = 0;
    int _started = 0;
};

/// The game's levels manager: after each level is created the game enters Menu.
class LevelsManager : public CommonLevelsManager {
    ENGINE_TYPE(LevelsManager, CommonLevelsManager)
public:
    void CreateLevel() override;
};
