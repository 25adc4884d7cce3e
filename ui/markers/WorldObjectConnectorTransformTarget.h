#pragma once
// A marker target at its own object's world position.
#include "ui/markers/IWorldObjectConnectorTarget.h"

#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"

class WorldObjectConnectorTransformTarget : public engine::Component, public IWorldObjectConnectorTarget {
    ENGINE_TYPE(WorldObjectConnectorTransformTarget, engine::Component)
public:
    glm::vec3 WorldObjectPosition() const override;
};
