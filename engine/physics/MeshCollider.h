#pragma once
// A triangle mesh given inline (vertices in the object's local space, three
// indices per triangle). Concave meshes serve as static level geometry; a
// mesh on a moving body must be `convex` (its hull is used).
#include "engine/physics/Collider.h"

#include <vector>

namespace engine {

class MeshCollider : public Collider {
    ENGINE_TYPE(MeshCollider, Collider)
public:
    const std::vector<glm::vec3>& GetVertices() const { return _vertices; }
    const std::vector<int>& GetTriangles() const { return _triangles; }
    /// Replaces the mesh (m, local space); triangles index into vertices.
    void SetMesh(std::vector<glm::vec3> vertices, std::vector<int> triangles);
    bool IsConvex() const { return _convex; }
    void SetConvex(bool convex);

    bool IsStaticOnly() const override { return !_convex; }
    std::unique_ptr<btCollisionShape> BuildShape() const override;
    static void Reflect(Reflector<MeshCollider>& r) {
        r.Field("vertices", &MeshCollider::_vertices)
            .Field("triangles", &MeshCollider::_triangles)
            .Field("convex", &MeshCollider::_convex);
    }

protected:
    glm::vec3 ClosestPointInShape(const glm::vec3& p) const override;

private:
    std::vector<glm::vec3> _vertices;
    std::vector<int> _triangles;
    bool _convex = false;
};

} // namespace engine
