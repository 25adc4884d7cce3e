#pragma once
// The look of a fighter skin: materials per body slot (RendererSkinInfo),
// accessories hung from the parts, and the faces it shows.
//   "_skinInfo": {
//     "SkinElements": [{"Type": "Torso", "Materials": ["Skins/Materials/KnightTorso"]}, ...],
//     "Objects": {"SkinElements": [{"Type": "Hat", "SkinTemplate": "Skins/Accessories/KnightHelmet"}]},
//     "FaceSet": "Skins/Faces/Angry"}
#include "combat/characters/FaceSettings.h"
#include "meta/skins/ObjectSkinInfo.h"
#include "meta/skins/RendererSkinInfo.h"

#include "engine/data/Reflect.h"

#include <memory>

struct FighterSkinInfo : RendererSkinInfo {
    /// Accessories; a slot the skin leaves out loses what another skin hung there.
    ObjectSkinInfo Objects;
    /// The expressions' materials; empty keeps the fighter's own faces.
    std::shared_ptr<FaceSettings> FaceSet;

    static void Reflect(engine::Reflector<FighterSkinInfo>& r) {
        r.Field("SkinElements", &FighterSkinInfo::SkinElements)
            .Field("Objects", &FighterSkinInfo::Objects)
            .Field("FaceSet", &FighterSkinInfo::FaceSet);
    }
};
