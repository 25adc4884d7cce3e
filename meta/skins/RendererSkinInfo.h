#pragma once
// A look given as materials (and meshes) per slot; CharacterSkinController
// puts it on a fighter's renderers.
#include "meta/skins/RendererSkinElement.h"
#include "meta/skins/SkinInfo.h"

#include "engine/data/Reflect.h"

#include <vector>

struct RendererSkinInfo : SkinInfo {
    std::vector<RendererSkinElement> SkinElements;

    /// The first element of `type`, nullptr when the look has none.
    const RendererSkinElement* Find(SkinType type) const {
        for (const RendererSkinElement& e : SkinElements)
            if (e.Type == type) return &e;
        return nullptr;
    }

    static void Reflect(engine::Reflector<RendererSkinInfo>& r) {
        r.Field("SkinElements", &RendererSkinInfo::SkinElements);
    }
};
