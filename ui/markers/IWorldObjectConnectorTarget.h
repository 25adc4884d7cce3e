#pragma once
// Something in the 3D world a UI marker follows.
#include <glm/glm.hpp>

class IWorldObjectConnectorTarget {
public:
    virtual ~IWorldObjectConnectorTarget() = default;
    /// World position the marker is drawn at (metres).
    virtual glm::vec3 WorldObjectPosition() const = 0;
};
