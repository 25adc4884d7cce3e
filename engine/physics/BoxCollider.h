#pragma once
// A box. A crate is 0.5 to 1 m a side; a floor slab 20 x 1 x 20.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
    ENGINE_TYPE(BoxCollider, Collider)
public:
    /// Full edge lengths in the object's local space, m.
    glm::vec3 GetSize() const { return _size; }
    void SetSize(const glm::vec3& size);

    std::unique_ptr<btCollisionShape> BuildShape() const override;
    static void Reflect(Reflector<BoxCollider>& r) { r.Field("size", &BoxCollider::_size); }

protected:
    glm::vec3 ClosestPointInShape(const glm::vec3& p) const override;

private:
    glm::vec3 _size{1.0f};
};

} // namespace engine
