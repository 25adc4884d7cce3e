#pragma once
// A renderer whose mesh, materials and bone list can be swapped for skins.
// Until meshes carry bone weights it draws its mesh rigidly at its own
// transform; the bone list is kept so a skin controller can rebind it by
// name (the pattern renderer's bones looked up in the skeleton).
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
    ENGINE_TYPE(SkinnedMeshRenderer, Renderer)
public:
    std::shared_ptr<Mesh> _mesh;
    std::vector<Transform*> _bones;
    Transform* _rootBone = nullptr;
    static void Reflect(Reflector<SkinnedMeshRenderer>& r) {
        r.Field("_mesh", &SkinnedMeshRenderer::_mesh)
         .Field("_bones", &SkinnedMeshRenderer::_bones)
         .Field("_rootBone", &SkinnedMeshRenderer::_rootBone);
    }

    const std::shared_ptr<Mesh>& GetSharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }
    const std::vector<Transform*>& GetBones() const { return _bones; }
    void SetBones(std::vector<Transform*> bones) { _bones = std::move(bones); }
    Transform* GetRootBone() const { return _rootBone; }
    void SetRootBone(Transform* bone) { _rootBone = bone; }

    const Mesh* GetDrawMesh() const override { return _mesh.get(); }
};

} // namespace engine
