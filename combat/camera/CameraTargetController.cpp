/*
 * Drives the duel camera by moving this object, which the rig follows, and by handing the rig an
 * orbit angle and an extra distance. Initialize finds the level, sets the opening pose and starts
 * a timer; until it fires, Update blends away from the opening distance, and afterwards it eases
 * towards the wanted one. In a framed shot the order within a frame matters: the orbit is set
 * first, UpdateTarget then moves this object, and FitPullBack measures from both. _lastSet
 * remembers the distance last given to the rig, so a change made elsewhere can be noticed.
 */
#include "combat/camera/CameraTargetController.h"

#include "combat/camera/CameraController.h"
#include "combat/camera/DuelFraming.h"
#include "combat/camera/ICameraTargetLevel.h"
#include "core/time/DelayManager.h"
#include "core/time/TimeManager.h"
#include "levels/lifecycle/CommonLevel.h"
#include "levels/lifecycle/CommonLevelsManager.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

ENGINE_REGISTER(CameraTargetController)

void CameraTargetController::Reflect(engine::Reflector<CameraTargetController>& r) {
    r.Field("_minDistance", &CameraTargetController::_minDistance)
        .Field("_cameraPositionOffset", &CameraTargetController::_cameraPositionOffset)
        .Field("_cameraPositionSpeed", &CameraTargetController::_cameraPositionSpeed)
        .Field("_startCameraPositionOffset", &CameraTargetController::_startCameraPositionOffset)
        .Field("_startMovementDuration", &CameraTargetController::_startMovementDuration)
        .Field("_frameFighters", &CameraTargetController::_frameFighters)
        .Field("_safeFrame", &CameraTargetController::_safeFrame)
        .Field("_resultSafeFrame", &CameraTargetController::_resultSafeFrame)
        .Field("_dialSafeFrame", &CameraTargetController::_dialSafeFrame)
        .Field("_framingMargin", &CameraTargetController::_framingMargin)
        .Field("_outOfShotHeight", &CameraTargetController::_outOfShotHeight)
        .Field("_minPullBack", &CameraTargetController::_minPullBack)
        .Field("_maxPullBack", &CameraTargetController::_maxPullBack)
        .Field("_pullOutSpeed", &CameraTargetController::_pullOutSpeed)
        .Field("_pullInSpeed", &CameraTargetController::_pullInSpeed)
        .Field("_orbitSpeed", &CameraTargetController::_orbitSpeed)
        .Field("_orbitDeadZone", &CameraTargetController::_orbitDeadZone)
        .Field("_slowMotionPullIn", &CameraTargetController::_slowMotionPullIn)
        .Field("_slowMotionFullAtScale", &CameraTargetController::_slowMotionFullAtScale)
        .Field("_zoomSpeed", &CameraTargetController::_zoomSpeed);
}

glm::vec3 CameraTargetController::FollowPoint(const glm::vec3& playerRoot, const glm::vec3& playerForward,
                                              const glm::vec3& enemyRoot, float minDistance, float* distance) {
    // The separation includes height. With a minimum of 2, roots 6 m apart give 3, the midpoint
    // when the player faces the enemy; roots 3 m apart give 1.5, raised to 2, so the point lies
    // beyond the midpoint.
    float d = std::max(glm::length(enemyRoot - playerRoot) * 0.5f, minDistance);
    if (distance) *distance = d;
    glm::vec3 point = playerRoot + playerForward * d;
    point.y = 0;
    return point;
}

// Null both when there is no level and when the level does not implement ICameraTargetLevel, so
// one check covers the two cases.
ICameraTargetLevel* CameraTargetController::DuelLevel() const { return dynamic_cast<ICameraTargetLevel*>(_level.Get()); }

CameraController* CameraTargetController::LevelCamera() const {
    CommonLevel* level = _level.Get();
    return level ? level->CameraController() : nullptr;
}

void CameraTargetController::Initialize() {
    CommonLevel* level = GetComponentInParent<CommonLevel>();
    if (!level) level = CommonLevelsManager::Instance()->CurrentLevel();
    _level = level;
    if (!DuelLevel()) return;

    // Zero is also what SideYaw hands back below when the fighters stand too close together to
    // define a side.
    _orbitAngle = _targetOrbitAngle = 0;
    if (_frameFighters) {
        // The opening shot already looks from the player's side.
        ICameraTargetLevel* duel = DuelLevel();
        engine::Transform* player = duel->PlayerRagdollRoot();
        engine::Transform* enemy = duel->EnemyRagdollRoot();
        if (player && enemy)
            _orbitAngle = _targetOrbitAngle = DuelFraming::SideYaw(player->GetPosition(), enemy->GetPosition(), 0);
    }
    // Needs the orbit angle chosen above, because a framed shot turns this object by it.
    UpdateTarget();
    if (CameraController* rig = LevelCamera()) {
        // Set outright rather than eased, so the opening shot does not swing into place.
        if (_frameFighters) rig->OrbitAngle = _orbitAngle;
        rig->SetAdditionalPositionOffset(_startCameraPositionOffset);
    }
    _time = 0;
    _zoom = 0;
    // _lastSet must match what the rig was just given, or the first tracking frame would take the
    // opening distance for someone else's change.
    _pullBack = _lastSet = _startCameraPositionOffset;
    _isStartActive = true;
    // On a repeated Initialize the earlier timer would otherwise end the new opening move too
    // soon.
    if (_startRoutine) DelayManager::Instance()->StopExecuter(_startRoutine);
    engine::ObjectRef<CameraTargetController> self(this);
    _startRoutine = DelayManager::Instance()->ExecuteInTime(_startMovementDuration, [self] {
        // The timer may outlive this object, so the callback holds a reference and checks it
        // instead of capturing a bare pointer.
        if (CameraTargetController* target = self.Get()) {
            target->_isActive = true;
            target->_isStartActive = false;
            target->_startRoutine = {};
        }
    });
}

void CameraTargetController::Dispose() {
    _isActive = false;
    // Disposed during the opening move: the move must not start tracking later.
    _isStartActive = false;
    // OnDestroy also ends up here, possibly after the manager is gone, hence the HasInstance check
    // before Instance.
    if (_startRoutine && DelayManager::HasInstance()) DelayManager::Instance()->StopExecuter(_startRoutine);
    _startRoutine = {};
}

void CameraTargetController::OnDestroy() { Dispose(); }

// Moves this object and refreshes _distance together. When the level or a root is missing, or no
// fighter is left in a framed shot, both keep their last values.
void CameraTargetController::UpdateTarget() {
    ICameraTargetLevel* level = DuelLevel();
    if (!level) return;
    engine::Transform* player = level->PlayerRagdollRoot();
    engine::Transform* enemy = level->EnemyRagdollRoot();
    if (!player || !enemy) return;
    if (_frameFighters) {
        glm::vec3 a, b;
        if (ShotFighters(a, b) == 0) return;
        // With one fighter left a equals b, so the point is under that fighter and _distance falls
        // back to _minDistance.
        glm::vec3 mid = (a + b) * 0.5f;
        mid.y = 0;
        _distance = std::max(glm::length(b - a) * 0.5f, _minDistance);
        GetTransform()->SetPositionAndRotation(mid, engine::Math::AngleAxis(_orbitAngle, glm::vec3(0, 1, 0)));
        return;
    }
    GetTransform()->SetPosition(
        FollowPoint(player->GetPosition(), level->PlayerForward(), enemy->GetPosition(), _minDistance, &_distance));
}

int CameraTargetController::ShotFighters(glm::vec3& a, glm::vec3& b, float* scaleA, float* scaleB) const {
    ICameraTargetLevel* level = DuelLevel();
    engine::Transform* player = level ? level->PlayerRagdollRoot() : nullptr;
    engine::Transform* enemy = level ? level->EnemyRagdollRoot() : nullptr;
    bool playerIn = player && player->GetPosition().y > _outOfShotHeight;
    bool enemyIn = enemy && enemy->GetPosition().y > _outOfShotHeight;
    // The player fills the first place when in the shot, and a lone fighter fills both. With
    // nobody in the shot the outputs are the origin and scale 1, so callers must check the
    // returned count.
    engine::Transform* first = playerIn ? player : enemyIn ? enemy : nullptr;
    engine::Transform* second = enemyIn ? enemy : first;
    a = first ? first->GetPosition() : glm::vec3(0);
    b = second ? second->GetPosition() : a;
    // A fighter's size is its ragdoll's scale (a boss is built larger).
    if (scaleA) *scaleA = first ? std::abs(first->GetLossyScale().y) : 1.0f;
    if (scaleB) *scaleB = second ? std::abs(second->GetLossyScale().y) : 1.0f;
    return int(playerIn) + int(enemyIn);
}

// With no usable perspective camera or nobody to frame, the answer is the rig's present distance,
// which gives the easing nothing new to head for.
float CameraTargetController::FitPullBack(const glm::vec4& safe) const {
    CameraController* rig = LevelCamera();
    engine::Camera* camera = rig ? rig->CurrentCamera() : nullptr;
    glm::vec3 a, b;
    float scaleA = 1, scaleB = 1;
    // A held shot frames the figures standing at the follow point instead.
    std::vector<HeldShotFigure> figures;
    ICameraTargetLevel* level = DuelLevel();
    bool held = level && level->IsShotHeld();
    if (held) figures = level->HeldShotFigures();
    // While the shot is held ShotFighters is skipped and a and b stay unset; they may be read only
    // when fighters is true.
    bool fighters = !held && ShotFighters(a, b, &scaleA, &scaleB) > 0;
    if (!camera || camera->IsOrthographic() || (!fighters && figures.empty())) return rig ? rig->AdditionalPositionOffset() : 0;
    // The pose the rig heads for without any pull-back.
    glm::quat rotation = rig->TargetRotation();
    // The current pull-back is left out on purpose: the fit is measured from this pose, and
    // including it would feed the last result into the next.
    glm::vec3 position = GetTransform()->GetPosition() +
                         engine::Math::AngleAxis(rig->OrbitAngle, glm::vec3(0, 1, 0)) * rig->TargetPositionOffset();
    glm::vec3 right = rotation * glm::vec3(1, 0, 0);
    std::vector<glm::vec3> points;
    if (fighters) {
        DuelFraming::AddFighterPoints(a, right, points, scaleA);
        DuelFraming::AddFighterPoints(b, right, points, scaleB);
    }
    // A standing figure's root is where a fighter's feet are.
    for (const HeldShotFigure& figure : figures)
        DuelFraming::AddFighterPoints(figure.Feet + glm::vec3(0, DuelFraming::kFeetBelow * figure.Scale, 0), right, points,
                                      figure.Scale);
    // Shrinks the rectangle on all four sides: (0.1, 0.2, 0.9, 0.8) with a margin of 0.04 becomes
    // (0.14, 0.24, 0.86, 0.76).
    glm::vec4 inner = safe + glm::vec4(_framingMargin, _framingMargin, -_framingMargin, -_framingMargin);
    float need = DuelFraming::PullBackToFit(position, rotation, camera->GetFieldOfView(), camera->Aspect(), inner, points);
    // The limits win over the fit: a need of 30 m with a maximum of 25 gives 25, and the outermost
    // points then pass the safe edges.
    return engine::Math::Clamp(need, _minPullBack, _maxPullBack);
}

void CameraTargetController::UpdateFraming(float dt) {
    ICameraTargetLevel* level = DuelLevel();
    CameraController* rig = LevelCamera();
    if (!rig) return;
    float realDt = engine::Time::UnscaledDeltaTime();
    if (level->IsShotHeld()) {
        // The follow point stays (the finishing figures stand there); only
        // the distance changes, to show them whole.
        _framingPullBack = FitPullBack(_resultSafeFrame);
        // Starts from the rig's actual distance, zoom included, so entering the hold causes no
        // jump. A rate of 6 covers a tenth of the remaining way per frame at 60 frames per second.
        _pullBack = engine::Math::Lerp(rig->AdditionalPositionOffset(), _framingPullBack, _pullOutSpeed * realDt);
        _zoom = 0;
        _lastSet = _pullBack;
        rig->SetAdditionalPositionOffset(_pullBack);
        return;
    }
    bool levelFinished = _level.Get() && _level->CurrentState() == CommonLevelState::Finished;
    // The dial phase lies between the end of the fight and the level's Finished state; each has
    // its own safe frame below.
    bool dial = !levelFinished && level->IsFightOver();
    bool finished = levelFinished || dial;
    glm::vec3 player, enemy;
    // The side is kept once the fight is over (the result shot and the boss's
    // dial do not swing) and while a fighter has fallen out of the shot.
    if (ShotFighters(player, enemy) == 2 && !finished) {
        // Measured against the target, not the eased angle, so an orbit under way does not
        // retrigger itself. With a dead zone of 25 and a target of 0, a line square at 30 moves
        // the target to 17.5, leaving 12.5 degrees of slack.
        float square = DuelFraming::SideYaw(player, enemy, _targetOrbitAngle);
        float off = engine::Math::DeltaAngle(_targetOrbitAngle, square);
        if (std::abs(off) > _orbitDeadZone) _targetOrbitAngle = square - engine::Math::Sign(off) * _orbitDeadZone * 0.5f;
    }
    // Real time: the orbit and the framing keep pace in slow motion.
    _orbitAngle = DuelFraming::EaseAngle(_orbitAngle, _targetOrbitAngle, _orbitSpeed, realDt);
    rig->OrbitAngle = _orbitAngle;
    UpdateTarget();
    _framingPullBack = FitPullBack(dial ? _dialSafeFrame : finished ? _resultSafeFrame : _safeFrame);
    if (_isStartActive) {
        _time += dt;
        float t = _startMovementDuration > 0 ? _time / _startMovementDuration : 1.0f;
        // A narrow screen may need more than the opening pull-back from the first frame.
        float from = std::max(_startCameraPositionOffset, _framingPullBack);
        // Opening at 5 with a fit of 2, the distance is 3.5 halfway through; with a fit of 8 it
        // stays at 8 throughout.
        _pullBack = _lastSet = engine::Math::Lerp(from, _framingPullBack, t);
        rig->SetAdditionalPositionOffset(_pullBack);
        return;
    }
    // Someone else moved the rig's distance (a mode switch resets it): go on from there.
    if (rig->AdditionalPositionOffset() != _lastSet) {
        // The zoom restarts from zero because the distance read here is taken as the whole
        // pull-back; an old zoom would be subtracted from it at once.
        _pullBack = rig->AdditionalPositionOffset();
        _zoom = 0;
    }
    // The result shot settles quickly on its own framing.
    float speed = _framingPullBack > _pullBack || finished ? _pullOutSpeed : _pullInSpeed;
    _pullBack = engine::Math::Lerp(_pullBack, _framingPullBack, speed * realDt);
    // The slow motion of a strong hit closes in (the game's own scale: a pause is no slow motion).
    float slowed = 0;
    if (!finished && _slowMotionPullIn > 0) {
        float scale = TimeManager::Instance()->CurrentValue();
        // With full zoom at 0.3, a scale of 0.65 gives 0.35 / 0.7 = 0.5. A setting of 1 or more
        // turns the zoom off and avoids dividing by zero.
        slowed = _slowMotionFullAtScale < 1 ? engine::Math::Clamp01((1 - scale) / (1 - _slowMotionFullAtScale)) : 0;
    }
    _zoom = engine::Math::Lerp(_zoom, slowed, _zoomSpeed * realDt);
    // The zoom may come closer than _minPullBack: it lasts a moment.
    _lastSet = _pullBack - _slowMotionPullIn * _zoom;
    // The zoom is taken off the output only. Subtracting it from _pullBack would add up frame
    // after frame.
    rig->SetAdditionalPositionOffset(_lastSet);
}

void CameraTargetController::Update() {
    // Nothing moves before Initialize has found a duel level or after Dispose.
    if (!_isStartActive && !_isActive) return;
    float dt = engine::Time::DeltaTime();
    if (_frameFighters) {
        UpdateFraming(dt);
        return;
    }
    UpdateTarget();
    CameraController* rig = LevelCamera();
    // A distance of 5 with a minimum of 2 and 0.1 m per metre gives 0.3 m.
    float tracked = (_distance - _minDistance) * _cameraPositionOffset;
    if (_isStartActive) {
        _time += dt;
        float t = _startMovementDuration > 0 ? _time / _startMovementDuration : 1.0f;
        if (rig) rig->SetAdditionalPositionOffset(engine::Math::Lerp(_startCameraPositionOffset, tracked, t));
    } else if (rig) {
        // Eases in game time, unlike the framed shot, so slow motion slows this too.
        rig->SetAdditionalPositionOffset(
            engine::Math::Lerp(rig->AdditionalPositionOffset(), tracked, _cameraPositionSpeed * dt));
    }
}
