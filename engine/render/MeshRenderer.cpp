/*
 * Registers both mesh components and finds the mesh to draw.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/SceneObject.h"

ENGINE_REGISTER(engine::MeshFilter)
ENGINE_REGISTER(engine::MeshRenderer)

namespace engine {

void MeshRenderer::Awake() { _filter = GetComponent<MeshFilter>(); }

const Mesh* MeshRenderer::GetDrawMesh() const {
    // A filter missing at Awake or destroyed since is looked up again on every call.
    MeshFilter* f = _filter && !_filter->IsDestroyed() ? _filter : GetComponent<MeshFilter>();
    return f && f->_mesh ? f->_mesh.get() : nullptr;
}

} // namespace engine
