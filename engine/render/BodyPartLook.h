#pragma once
// Draws a body part as a simple shape (box, sphere, capsule, cylinder) with
// the renderer's materials. The shape uses the same fields as the physics
// colliders (ShapeDescription), so a part's look can be built straight from
// its collider: fill a ShapeDescription from it and call SetShape.
//   {"type": "BodyPartLook", "fields": {"_shape": {"shape": "Capsule", "radius": 0.09,
//     "height": 0.42}, "_materials": ["Materials/Skin"]}}
#include "engine/render/PrimitiveShape.h"
#include "engine/render/Renderer.h"

namespace engine {

class BodyPartLook : public Renderer {
    ENGINE_TYPE(BodyPartLook, Renderer)
public:
    ShapeDescription _shape;
    /// Segments around round shapes; fewer is cheaper (12..32).
    int _segments = 20;
    static void Reflect(Reflector<BodyPartLook>& r) {
        r.Field("_shape", &BodyPartLook::_shape).Field("_segments", &BodyPartLook::_segments);
    }

    const ShapeDescription& GetShape() const { return _shape; }
    void SetShape(const ShapeDescription& shape) { _shape = shape; }

    const Mesh* GetDrawMesh() const override;
    glm::mat4 GetDrawMatrix() const override;

private:
    mutable std::shared_ptr<Mesh> _mesh;
    mutable ShapeDescription _meshShape;
    mutable int _meshSegments = 0;
};

} // namespace engine
