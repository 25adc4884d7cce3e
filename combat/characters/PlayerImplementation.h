#pragma once
// The player's fighter: its steering, its name on the plate and the Win face
// after a won level.
#include "combat/characters/CharacterImplementation.h"

#include "engine/core/ObjectRef.h"
#include "engine/core/Signal.h"

class CommonLevel;
class PlayerInputController;
class CommonLevelFinishInfo;
namespace engine {
class Transform;
}

class PlayerImplementation : public CharacterImplementation {
    ENGINE_TYPE(PlayerImplementation, CharacterImplementation)
public:
    /// What the camera follows.
    engine::Transform* _cameraTarget = nullptr;
    /// The finger's steering, live from set-up to tear-down.
    PlayerInputController* _playerInputController = nullptr;

    engine::Transform* CameraTarget() const { return _cameraTarget; }

    void Initialize() override;
    void Dispose() override;

    static void Reflect(engine::Reflector<PlayerImplementation>& r);

private:
    void StatisticsManagerOnOnPlayerNameChanged();
    void CurrentLevelOnOnLevelFinished(const CommonLevelFinishInfo& info);

    engine::ObjectRef<CommonLevel> _level;
    engine::Signal<const CommonLevelFinishInfo&>::Token _levelFinishedToken = 0;
    engine::Signal<>::Token _nameChangedToken = 0;
};
