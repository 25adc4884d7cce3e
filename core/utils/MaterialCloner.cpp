/*
 * Swaps a renderer's shared materials for clones once, in Awake.
 */
#include "core/utils/MaterialCloner.h"

#include "engine/render/MeshRenderer.h"

ENGINE_REGISTER(MaterialCloner)

void MaterialCloner::Awake() {
    if (!meshRenderer) return;
    std::vector<std::shared_ptr<engine::Material>> own;
    own.reserve(meshRenderer->GetSharedMaterials().size());
    // Empty slots stay null so that the other materials keep their positions.
    for (const auto& material : meshRenderer->GetSharedMaterials()) own.push_back(material ? material->Clone() : nullptr);
    meshRenderer->SetSharedMaterials(std::move(own));
}
