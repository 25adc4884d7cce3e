#pragma once
// Base of everything that draws a mesh with materials at its transform.
// Material i draws submesh i; materials past the last submesh draw the last
// submesh again (an overlay such as a decal). No material draws the grey
// default.
#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Renderer : public Component {
    ENGINE_TYPE(Renderer, Component)
public:
    std::vector<std::shared_ptr<Material>> _materials;
    bool _castShadows = true;
    bool _receiveShadows = true;
    /// Kept for designers; the engine has the one sorting layer.
    std::string _sortingLayerName = "Default";
    /// Among blended surfaces, higher draws later (on top) whatever the distance.
    int _sortingOrder = 0;
    static void Reflect(Reflector<Renderer>& r) {
        r.Field("_materials", &Renderer::_materials)
         .Field("_castShadows", &Renderer::_castShadows)
         .Field("_receiveShadows", &Renderer::_receiveShadows)
         .Field("_sortingLayerName", &Renderer::_sortingLayerName)
         .Field("_sortingOrder", &Renderer::_sortingOrder);
    }

    /// The first material as assigned (shared with every other user).
    std::shared_ptr<Material> GetSharedMaterial() const;
    /// Puts `material` in the first slot (a face swap, a skin).
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& GetSharedMaterials() const { return _materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) { _materials = std::move(materials); }
    /// This renderer's own copy of the first material, made on first use, so
    /// changing it leaves other renderers alone.
    std::shared_ptr<Material> GetMaterial();
    /// Same as SetSharedMaterial.
    void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }

    const std::string& GetSortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name) { _sortingLayerName = std::move(name); }
    int GetSortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    /// The mesh drawn (nullptr: nothing).
    virtual const Mesh* GetDrawMesh() const = 0;
    /// Mesh space to world.
    virtual glm::mat4 GetDrawMatrix() const;
    /// World-space box around the drawn mesh (the mesh's box transformed).
    Bounds GetWorldBounds() const;

    bool IsVisible() const;

    /// Every enabled renderer on an active object, in the order they were enabled.
    static const std::vector<Renderer*>& All();

    void OnEnable() override;
    void OnDisable() override;

private:
    bool _ownsFirstMaterial = false;
};

} // namespace engine
