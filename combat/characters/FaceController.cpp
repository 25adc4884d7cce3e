/*
 * Swaps the face renderer's material and keeps at most one pending return. Both overloads go
 * through the untimed one, which drops the old timer before it shows the new face.
 */
#include "combat/characters/FaceController.h"

#include "core/time/DelayManager.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

ENGINE_REGISTER(FaceController)

void FaceController::Reflect(engine::Reflector<FaceController>& r) {
    r.Field("_face", &FaceController::_face).Field("_faceSettings", &FaceController::_faceSettings);
}

void FaceController::Initialize() { RefreshFace(FaceType::Idle); }

void FaceController::Dispose() {
    if (DelayManager::HasInstance()) DelayManager::Instance()->StopExecuter(_delayedRefreshFace);
    _delayedRefreshFace = {};
}

void FaceController::RefreshFace(FaceType newFace) {
    // Without this, the return of an earlier timed face would later overwrite the new one.
    Dispose();
    _currentFaceType = newFace;
    if (_face) _face->SetSharedMaterial(_faceSettings ? _faceSettings->FaceByType(newFace) : nullptr);
}

void FaceController::RefreshFace(FaceType newFace, float time) {
    if (newFace == _currentFaceType) return;
    // Must be read before the next call overwrites the current type.
    FaceType previous = _currentFaceType;
    RefreshFace(newFace);
    _delayedRefreshFace = DelayManager::Instance()->ExecuteInTime(time, [this, previous] { RefreshFace(previous); });
}
