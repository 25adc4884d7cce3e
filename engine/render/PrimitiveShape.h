#pragma once
// The procedural shapes, and a shape with its sizes as designers (and, later,
// colliders) describe a body part.
#include "engine/data/Reflect.h"

#include <glm/glm.hpp>

namespace engine {

enum class PrimitiveShape { Custom, Box, Sphere, Capsule, Cylinder, Plane, Quad };

/// One shape with its sizes, in the local space of the object that draws it.
/// Box: `size` is the full extent. Sphere: `radius`. Capsule and cylinder:
/// `radius`, `height` (end to end, capsule caps included) along `direction`
/// (0 = X, 1 = Y, 2 = Z). Plane: `size.x` by `size.z`, facing +Y. Quad:
/// `size.x` by `size.y`, facing -Z. These are the fields of the physics
/// colliders, so a look can be built from a part's collider.
struct ShapeDescription {
    PrimitiveShape shape = PrimitiveShape::Box;
    glm::vec3 center{0};
    glm::vec3 size{1};
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;
    bool operator==(const ShapeDescription&) const = default;

    static void Reflect(Reflector<ShapeDescription>& r) {
        r.Field("shape", &ShapeDescription::shape).Field("center", &ShapeDescription::center)
         .Field("size", &ShapeDescription::size).Field("radius", &ShapeDescription::radius)
         .Field("height", &ShapeDescription::height).Field("direction", &ShapeDescription::direction);
    }
};

} // namespace engine

ENGINE_ENUM(engine::PrimitiveShape, Custom, Box, Sphere, Capsule, Cylinder, Plane, Quad)
