#pragma once
// A capsule: a cylinder with half-sphere caps, the usual shape of a limb. An
// upper arm is about radius 0.05 m, height 0.3 m; a thigh 0.08 m by 0.45 m.
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
    ENGINE_TYPE(CapsuleCollider, Collider)
public:
    /// m; scaled by the larger of the two scale axes across the capsule.
    float GetRadius() const { return _radius; }
    void SetRadius(float radius);
    /// Total length including both caps, m; at least twice the radius (a sphere).
    float GetHeight() const { return _height; }
    void SetHeight(float height);
    /// Local axis along the capsule: 0 = X, 1 = Y (default), 2 = Z.
    int GetDirection() const { return _direction; }
    void SetDirection(int direction);

    std::unique_ptr<btCollisionShape> BuildShape() const override;
    static void Reflect(Reflector<CapsuleCollider>& r) {
        r.Field("radius", &CapsuleCollider::_radius)
            .Field("height", &CapsuleCollider::_height)
            .Field("direction", &CapsuleCollider::_direction);
    }

protected:
    glm::vec3 ClosestPointInShape(const glm::vec3& p) const override;

private:
    /// Scaled radius and half length of the straight part.
    void Dimensions(float& radius, float& halfSegment) const;
    float _radius = 0.5f;
    float _height = 2.0f;
    int _direction = 1;
};

} // namespace engine
