#pragma once
// Keeps its object facing a target, the main camera by default (world-space
// labels and sprites that must always be read face on).
#include "engine/core/Component.h"
#include "engine/data/Reflect.h"

class LookAtCameraObject : public engine::Component {
    ENGINE_TYPE(LookAtCameraObject, engine::Component)
public:
    /// What the forward axis points at; none: the main camera, taken on the first frame.
    engine::Transform* lookTarget = nullptr;

    engine::Transform* LookTarget() const { return lookTarget; }
    void SetLookTarget(engine::Transform* target) { lookTarget = target; }

    void Start() override;
    void Update() override;

    static void Reflect(engine::Reflector<LookAtCameraObject>& r) {
        r.Field("lookTarget", &LookAtCameraObject::lookTarget);
    }
};
