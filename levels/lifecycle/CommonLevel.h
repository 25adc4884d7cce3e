#pragma once
// The root component of a level template: its state, its finish, its camera
// rig and the root under which objects spawned during play are placed.
#include "levels/lifecycle/CommonLevelImplementation.h"
#include "levels/lifecycle/CommonLevelState.h"

#include "engine/core/Component.h"
#include "engine/core/Signal.h"

#include <memory>
#include <string>

class CameraController;
namespace engine {
class Transform;
}

class CommonLevel : public engine::Component {
    ENGINE_TYPE(CommonLevel, engine::Component)
public:
    engine::Signal<CommonLevelState> OnLevelStateChanged;
    engine::Signal<> OnLevelDisposed;
    engine::Signal<const CommonLevelFinishInfo&> OnLevelFinished;

    const std::string& LevelType() const { return _levelType; }
    const std::string& TutorialType() const { return _tutorialType; }
    ::CameraController* CameraController() const { return _cameraController; }
    engine::Transform* SpawnObjectsRoot() const { return _spawnObjectsRoot; }
    CommonLevelState CurrentState() const { return _currentState; }
    void SetCurrentState(CommonLevelState state);
    /// Real seconds since the start, rounded to a whole number.
    float PlayTime() const;
    CommonLevelFinishInfo& FinishInfo();

    virtual float Progress() const { return 1.0f; }
    virtual bool IsLevelFinished() const { return _currentState == CommonLevelState::Finished; }
    virtual std::unique_ptr<CommonLevelFinishInfo> DefaultFinishInfo() const { return std::make_unique<CommonLevelFinishInfo>(); }
    virtual void Initialize();
    virtual void Dispose();
    virtual void StartLevel();
    /// Once only: the state becomes Finished before OnLevelFinished is raised,
    /// so a finish requested from inside a finish handler is ignored.
    virtual void FinishLevel(bool isWin);

    std::string _levelType = "Default";
    std::string _tutorialType = "None";
    ::CameraController* _cameraController = nullptr;
    engine::Transform* _spawnObjectsRoot = nullptr;
    CommonLevelImplementation* _levelImplementation = nullptr;

    static void Reflect(engine::Reflector<CommonLevel>& r);

protected:
    float _levelStartTime = 0;
    std::unique_ptr<CommonLevelFinishInfo> _finishInfo;
    CommonLevelState _currentState = CommonLevelState::None;
};
