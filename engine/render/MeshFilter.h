#pragma once
// Holds the mesh a MeshRenderer on the same object draws.
#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace engine {

class MeshFilter : public Component {
    ENGINE_TYPE(MeshFilter, Component)
public:
    std::shared_ptr<Mesh> _mesh;
    static void Reflect(Reflector<MeshFilter>& r) { r.Field("_mesh", &MeshFilter::_mesh); }

    const std::shared_ptr<Mesh>& GetSharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }
};

} // namespace engine
