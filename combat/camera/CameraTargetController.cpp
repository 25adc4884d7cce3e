#include "combat/camera/CameraTargetController.h"

#include "combat/camera/CameraController.h"
#include "combat/camera/ICameraTargetLevel.h"
#include "core/time/DelayManager.h"
#include "levels/lifecycle/CommonLevel.h"
#include "levels/lifecycle/CommonLevelsManager.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"

#include <algorithm>

ENGINE_REGISTER(CameraTargetController)

void CameraTargetController::Reflect(engine::Reflector<CameraTargetController>& r) {
    r.Field("_minDistance", &CameraTargetController::_minDistance)
        .Field("_cameraPositionOffset", &CameraTargetController::_cameraPositionOffset)
        .Field("_cameraPositionSpeed", &CameraTargetController::_cameraPositionSpeed)
        .Field("_startCameraPositionOffset", &CameraTargetController::_startCameraPositionOffset)
        .Field("_startMovementDuration", &CameraTargetController::_startMovementDuration);
}

glm::vec3 CameraTargetController::FollowPoint(const glm::vec3& playerRoot, const glm::vec3& playerForward,
                                              const glm::vec3& enemyRoot, float minDistance, float* distance) {
    float d = std::max(glm::length(enemyRoot - playerRoot) * 0.5f, minDistance);
    if (distance) *distance = d;
    glm::vec3 point = playerRoot + playerForward * d;
    point.y = 0;
    return point;
}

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

    UpdateTarget();
    if (CameraController* rig = LevelCamera()) rig->SetAdditionalPositionOffset(_startCameraPositionOffset);
    _time = 0;
    _isStartActive = true;
    if (_startRoutine) DelayManager::Instance()->StopExecuter(_startRoutine);
    engine::ObjectRef<CameraTargetController> self(this);
    _startRoutine = DelayManager::Instance()->ExecuteInTime(_startMovementDuration, [self] {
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
    if (_startRoutine && DelayManager::HasInstance()) DelayManager::Instance()->StopExecuter(_startRoutine);
    _startRoutine = {};
}

void CameraTargetController::OnDestroy() { Dispose(); }

void CameraTargetController::UpdateTarget() {
    ICameraTargetLevel* level = DuelLevel();
    if (!level) return;
    engine::Transform* player = level->PlayerRagdollRoot();
    engine::Transform* enemy = level->EnemyRagdollRoot();
    if (!player || !enemy) return;
    GetTransform()->SetPosition(
        FollowPoint(player->GetPosition(), level->PlayerForward(), enemy->GetPosition(), _minDistance, &_distance));
}

void CameraTargetController::Update() {
    if (!_isStartActive && !_isActive) return;
    float dt = engine::Time::DeltaTime();
    UpdateTarget();
    CameraController* rig = LevelCamera();
    float tracked = (_distance - _minDistance) * _cameraPositionOffset;
    if (_isStartActive) {
        _time += dt;
        float t = _startMovementDuration > 0 ? _time / _startMovementDuration : 1.0f;
        if (rig) rig->SetAdditionalPositionOffset(engine::Math::Lerp(_startCameraPositionOffset, tracked, t));
    } else if (rig) {
        rig->SetAdditionalPositionOffset(
            engine::Math::Lerp(rig->AdditionalPositionOffset(), tracked, _cameraPositionSpeed * dt));
    }
}
