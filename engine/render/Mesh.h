#pragma once
// Triangle mesh: positions, normals, texture coordinates, one index list cut
// into submeshes (one material each). A mesh is an asset, so designer data
// names it like a material: a procedural shape written inline,
//   {"type": "Mesh", "fields": {"_shape": "Capsule", "_radius": 0.1, "_height": 0.5}}
// or a resource path. Code makes shapes with the Create* functions.
//
// Winding: triangles are counter-clockwise as seen from outside by a viewer in
// the game's axes (X right, Y up, Z forward), and textures read unmirrored
// from that side (a sphere's u = 0.5 faces +Z).
#include "engine/data/Asset.h"
#include "engine/math/Bounds.h"
#include "engine/render/PrimitiveShape.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {


struct SubMesh {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

class Mesh : public Asset {
    ENGINE_TYPE(Mesh, Asset)
public:
    Mesh() = default;
    ~Mesh() override;

    // Designer fields of a procedural mesh (see ShapeDescription for the meaning).
    PrimitiveShape _shape = PrimitiveShape::Custom;
    glm::vec3 _size{1};
    float _radius = 0.5f;
    float _height = 2.0f;
    int _direction = 1;
    /// Segments around a round shape (rings are half of it); 8..64.
    int _segments = 24;
    static void Reflect(Reflector<Mesh>& r) {
        r.Field("_shape", &Mesh::_shape).Field("_size", &Mesh::_size).Field("_radius", &Mesh::_radius)
         .Field("_height", &Mesh::_height).Field("_direction", &Mesh::_direction).Field("_segments", &Mesh::_segments);
    }

    /// Shared procedural meshes, one per distinct description.
    static std::shared_ptr<Mesh> Primitive(const ShapeDescription& shape, int segments = 24);
    static std::shared_ptr<Mesh> CreateBox(glm::vec3 size);
    static std::shared_ptr<Mesh> CreateSphere(float radius, int segments = 24);
    static std::shared_ptr<Mesh> CreateCapsule(float radius, float height, int direction = 1, int segments = 24);
    static std::shared_ptr<Mesh> CreateCylinder(float radius, float height, int direction = 1, int segments = 24);
    static std::shared_ptr<Mesh> CreatePlane(float width, float depth);
    static std::shared_ptr<Mesh> CreateQuad(float width, float height);

    const std::vector<glm::vec3>& Positions() const { Build(); return _positions; }
    const std::vector<glm::vec3>& Normals() const { Build(); return _normals; }
    const std::vector<glm::vec2>& Uvs() const { Build(); return _uvs; }
    const std::vector<uint32_t>& Indices() const { Build(); return _indices; }
    const std::vector<SubMesh>& SubMeshes() const { Build(); return _subMeshes; }
    int SubMeshCount() const { return static_cast<int>(SubMeshes().size()); }
    const Bounds& GetBounds() const { Build(); return _bounds; }

    /// Replaces the geometry (a custom mesh); normals and uvs may be empty.
    void SetGeometry(std::vector<glm::vec3> positions, std::vector<glm::vec3> normals, std::vector<glm::vec2> uvs,
                     std::vector<uint32_t> indices, std::vector<SubMesh> subMeshes = {});
    /// Rebuilds a procedural mesh after its fields changed.
    void Rebuild();
    /// Bumped on every geometry change; GPU copies compare it.
    unsigned Version() const { Build(); return _version; }
    /// Unique for the process (GPU caches key on it).
    uint64_t Uid() const { return _uid; }

private:
    void Build() const;
    mutable bool _built = false;
    mutable std::vector<glm::vec3> _positions;
    mutable std::vector<glm::vec3> _normals;
    mutable std::vector<glm::vec2> _uvs;
    mutable std::vector<uint32_t> _indices;
    mutable std::vector<SubMesh> _subMeshes;
    mutable Bounds _bounds;
    mutable unsigned _version = 0;
    uint64_t _uid = NextUid();
    static uint64_t NextUid();
};

/// Uids of meshes and textures destroyed since the last call (GPU caches free them).
std::vector<uint64_t> TakeReleasedGpuResources();
void ReleaseGpuResource(uint64_t uid);

} // namespace engine
