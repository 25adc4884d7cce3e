#pragma once
// Keeps the camera's follow point on the ground in front of the player,
// midway to the enemy, and eases the rig's pull-back with the fighters'
// separation: the level opens pulled back _startCameraPositionOffset along
// the view, closes in over _startMovementDuration, then tracks
// (distance - _minDistance) x _cameraPositionOffset smoothly.
// The rig follows this object; the level makes it the rig's target.
//
// With _frameFighters the shot is framed instead: the follow point sits
// midway between the fighters, the rig orbits to the side of the duel line
// from which the player stands on the left (this object turns with it, so
// what is attached here faces the same way), and the pull-back is what keeps
// both fighters inside _safeFrame at the screen's aspect ratio, coming out
// quickly and easing in slowly (a clinch closes in). Once the fight is decided
// the side stays, and _dialSafeFrame frames the boss's grading dial,
// _resultSafeFrame the result screens; while the level holds the shot (a finishing sequence, whose figures
// stand at this point) the point stays and the distance shows the figures.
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

    /// Frame both fighters (below) instead of the fixed follow point.
    bool _frameFighters = false;
    /// Viewport rectangle (x0, y0, x1, y1 in 0..1 from the bottom-left) both
    /// fighters stay inside while they fight: clear of the bars at the top
    /// and the hints at the bottom.
    glm::vec4 _safeFrame{0.1f, 0.2f, 0.9f, 0.8f};
    /// The same on the result screens (between the title and the buttons).
    glm::vec4 _resultSafeFrame{0.2f, 0.25f, 0.8f, 0.58f};
    /// The same under the boss's grading dial, from the decisive blow until
    /// the grade's outcome (between its meter and its title).
    glm::vec4 _dialSafeFrame{0.2f, 0.25f, 0.8f, 0.58f};
    /// Viewport units the framing keeps inside the safe frames, so the rig's
    /// easing and a fighter's sudden fall stay within them.
    float _framingMargin = 0.04f;
    /// Pull-back limits, metres along the view from the mode's offset
    /// (negative comes closer than the mode: a clinch).
    float _minPullBack = -1.5f;
    float _maxPullBack = 25;
    /// Height (metres) below which a fighter that fell off the floor leaves
    /// the shot: the ring-out is followed down to it, then the other is framed.
    float _outOfShotHeight = -2.5f;
    /// Rates (1/s) of the pull-back coming out and easing back in.
    float _pullOutSpeed = 6;
    float _pullInSpeed = 1.2f;
    /// Rate (1/s) of the orbit to the player's side of the duel line.
    float _orbitSpeed = 2.5f;
    /// Degrees the duel line may turn off square to the view before the rig
    /// orbits after it (then to half as far), so circling fighters do not
    /// keep the shot turning.
    float _orbitDeadZone = 25;
    /// Metres the shot closes in while a strong hit slows the fight (0: none),
    /// fully at a time scale of _slowMotionFullAtScale, at _zoomSpeed (1/s).
    float _slowMotionPullIn = 0;
    float _slowMotionFullAtScale = 0.3f;
    float _zoomSpeed = 8;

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
    /// The framed shot's orbit (degrees about world up) and the side it turns to.
    float OrbitAngle() const { return _orbitAngle; }
    float TargetOrbitAngle() const { return _targetOrbitAngle; }
    /// The pull-back that frames the fighters this frame (before easing).
    float FramingPullBack() const { return _framingPullBack; }
    /// How far the slow-motion zoom is in (0..1).
    float Zoom() const { return _zoom; }

    static void Reflect(engine::Reflector<CameraTargetController>& r);

private:
    void UpdateTarget();
    void UpdateFraming(float dt);
    /// The ragdoll roots the shot frames (a and b the same when one fighter
    /// has fallen out of it) and the fighters' sizes; returns how many are in the shot.
    int ShotFighters(glm::vec3& a, glm::vec3& b, float* scaleA = nullptr, float* scaleB = nullptr) const;
    /// The pull-back that fits both fighters in `safe` for the rig's pose.
    float FitPullBack(const glm::vec4& safe) const;
    ICameraTargetLevel* DuelLevel() const;
    CameraController* LevelCamera() const;

    bool _isActive = false;
    bool _isStartActive = false;
    float _time = 0;
    float _distance = 0;
    float _orbitAngle = 0;
    float _targetOrbitAngle = 0;
    float _framingPullBack = 0;
    /// The framed pull-back before the zoom takes its share off.
    float _pullBack = 0;
    float _zoom = 0;
    /// The distance this controller last gave the rig.
    float _lastSet = 0;
    engine::ObjectRef<CommonLevel> _level;
    engine::RoutineHandle _startRoutine;
};
