/*
 * Supplies the mesh and matrix for drawing a ShapeDescription; the mesh is kept and fetched again
 * only when the shape or segment count changes.
 */
#include "engine/render/BodyPartLook.h"

#include "engine/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

ENGINE_REGISTER(engine::BodyPartLook)

namespace engine {

const Mesh* BodyPartLook::GetDrawMesh() const {
    if (_shape.shape == PrimitiveShape::Custom) return nullptr;
    if (!_mesh || !(_meshShape == _shape) || _meshSegments != _segments) {
        ShapeDescription key = _shape;
        key.center = glm::vec3(0); // the offset goes into the draw matrix, so parts share meshes
        _mesh = Mesh::Primitive(key, _segments);
        _meshShape = _shape;
        _meshSegments = _segments;
    }
    return _mesh.get();
}

glm::mat4 BodyPartLook::GetDrawMatrix() const {
    // Translating on the right keeps the centre in local space: (0,1,0) under a scale of 2 lands 2
    // units up.
    return glm::translate(GetTransform()->LocalToWorldMatrix(), _shape.center);
}

} // namespace engine
