#pragma once
// A sphere; the largest axis of the object's scale scales the radius. A head
// is about 0.12 m, a ball 0.11 m.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
    ENGINE_TYPE(SphereCollider, Collider)
public:
    /// m
    float GetRadius() const { return _radius; }
    void SetRadius(float radius);

    std::unique_ptr<btCollisionShape> BuildShape() const override;
    static void Reflect(Reflector<SphereCollider>& r) { r.Field("radius", &SphereCollider::_radius); }

protected:
    glm::vec3 ClosestPointInShape(const glm::vec3& p) const override;

private:
    float _radius = 0.5f;
};

} // namespace engine
