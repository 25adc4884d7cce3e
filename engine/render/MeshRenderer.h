#pragma once
// Draws the mesh of the MeshFilter on its object.
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
    ENGINE_TYPE(MeshRenderer, Renderer)
public:
    const Mesh* GetDrawMesh() const override;
    void Awake() override;

private:
    MeshFilter* _filter = nullptr;
};

} // namespace engine
