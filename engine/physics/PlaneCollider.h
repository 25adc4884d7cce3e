#pragma once
// An endless static floor: the plane through the shape's centre whose normal
// is the object's up axis. Everything below it counts as inside.
#include "engine/physics/Collider.h"

namespace engine {

class PlaneCollider : public Collider {
    ENGINE_TYPE(PlaneCollider, Collider)
public:
    bool IsStaticOnly() const override { return true; }
    std::unique_ptr<btCollisionShape> BuildShape() const override;

protected:
    glm::vec3 ClosestPointInShape(const glm::vec3& p) const override;
};

} // namespace engine
