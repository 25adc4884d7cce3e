#pragma once
// Keeps the camera's follow point on the ground in front of the player,
// midway to the enemy, and eases the rig's pull-back with the fighters'
// separation: the level opens pulled back _startCameraPositionOffset along
// the view, closes in over _startMovementDuration, then tracks
// (distance - _minDistance) x _cameraPositionOffset smoothly.
// The rig follows this object; the level makes it the rig's target.
#include "combat/camera/IFullInititable.h"

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeInfo.h"
#include "engine/data/Reflect.h"

#include <glm/glm.hpp>

class CameraController;
class CommonLevel;
class ICameraTargetLevel;
namespace engine {
class Transform;
}

class CameraTargetController : public engine::Component, public IFullInititable {
    ENGINE_TYPE(CameraTargetController, engine::Component)
public:
    /// Shortest distance (metres) from the player to the follow point.
    float _minDistance = 2;
    /// Metres of pull-back per metre of half-separation beyond _minDistance.
    float _cameraPositionOffset = 0.1f;
    /// Rate (1/s) at which the pull-back follows the separation.
    float _cameraPositionSpeed = 1;
    /// Pull-back (metres) when the level opens.
    float _startCameraPositionOffset = 5;
    /// Game seconds of the opening move.
    float _startMovementDuration = 1;

    /// The follow point: playerRoot + playerForward x distance at height 0,
    /// with distance = max(half the roots' separation, minDistance).
    static glm::vec3 FollowPoint(const glm::vec3& playerRoot, const glm::vec3& playerForward, const glm::vec3& enemyRoot,
                                 float minDistance, float* distance = nullptr);

    /// Takes the level above this object (else the current one); does
    /// nothing when it is not a duel level.
    void Initialize() override;
    void Dispose() override;
    void Update() override;
    void OnDestroy() override;

    bool IsActive() const { return _isActive; }
    bool IsStartActive() const { return _isStartActive; }
    /// Half the separation of the last update, at least _minDistance.
    float Distance() const { return _distance; }

    static void Reflect(engine::Reflector<CameraTargetController>& r);

private:
    void UpdateTarget();
    ICameraTargetLevel* DuelLevel() const;
    CameraController* LevelCamera() const;

    bool _isActive = false;
    bool _isStartActive = false;
    float _time = 0;
    float _distance = 0;
    engine::ObjectRef<CommonLevel> _level;
    engine::RoutineHandle _startRoutine;
};
