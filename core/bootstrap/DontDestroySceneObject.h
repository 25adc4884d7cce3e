#pragma once
#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"

/// Keeps its scene object across scene changes from the moment it exists.
class DontDestroySceneObject : public engine::Component {
    ENGINE_TYPE(DontDestroySceneObject, engine::Component)
public:
    void Awake() override;
};
