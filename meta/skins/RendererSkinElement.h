#pragma once
// How one slot of a fighter is drawn under a skin: its materials (colour,
// texture, emission), optionally another mesh, and for a skinned renderer
// the bone list to rebind by name.
//   {"Type": "Torso", "Materials": ["Skins/Materials/KnightTorso"]}
#include "meta/skins/SkinType.h"

#include "engine/data/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <string>
#include <vector>

struct RendererSkinElement {
    ::SkinType Type = ::SkinType::None;
    /// Replaces a skinned renderer's mesh; empty keeps it.
    std::shared_ptr<engine::Mesh> Mesh;
    /// Replaces the renderer's materials; empty keeps them.
    std::vector<std::shared_ptr<engine::Material>> Materials;
    /// The pattern's bone names, looked up in the fighter's skeleton; empty keeps the bones.
    std::vector<std::string> SkinnedMeshRenderer;

    static void Reflect(engine::Reflector<RendererSkinElement>& r) {
        r.Field("Type", &RendererSkinElement::Type)
            .Field("Mesh", &RendererSkinElement::Mesh)
            .Field("Materials", &RendererSkinElement::Materials)
            .Field("SkinnedMeshRenderer", &RendererSkinElement::SkinnedMeshRenderer);
    }
};
