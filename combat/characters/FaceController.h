#pragma once
// Puts the face material of the current expression on the face renderer. A
// timed expression returns to the one before it.
#include "combat/characters/FaceSettings.h"
#include "combat/characters/FaceType.h"

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/data/Reflect.h"

#include <memory>

namespace engine {
class Renderer;
}

class FaceController : public engine::Component {
    ENGINE_TYPE(FaceController, engine::Component)
public:
    engine::Renderer* _face = nullptr;
    std::shared_ptr<FaceSettings> _faceSettings;

    FaceType CurrentFaceType() const { return _currentFaceType; }

    /// Idle.
    void Initialize();
    /// Cancels a pending timed return.
    void Dispose();
    /// Cancels a pending return and shows newFace for good.
    void RefreshFace(FaceType newFace);
    /// Shows newFace for `time` game seconds, then the face shown before it.
    /// Asking for the face already shown changes nothing (a running timer runs on).
    void RefreshFace(FaceType newFace, float time);

    void OnDestroy() override { Dispose(); }

    static void Reflect(engine::Reflector<FaceController>& r);

private:
    FaceType _currentFaceType = FaceType::None;
    engine::RoutineHandle _delayedRefreshFace;
};
