#pragma once
#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"

/// Destroys its object `_destroyTime` game seconds after its first frame.
class AutoDestroySceneObject : public engine::Component {
    ENGINE_TYPE(AutoDestroySceneObject, engine::Component)
public:
    float _destroyTime = 1;
    void Start() override;
    static void Reflect(engine::Reflector<AutoDestroySceneObject>& r);
};

/// Follows another transform's world pose after the frame's updates.
class AttachedSceneObject : public engine::Component {
    ENGINE_TYPE(AttachedSceneObject, engine::Component)
public:
    engine::Transform* _target = nullptr;
    void Start() override { _isTargetNotNull = _target != nullptr; }
    void LateUpdate() override;
    static void Reflect(engine::Reflector<AttachedSceneObject>& r);

private:
    bool _isTargetNotNull = false;
};
