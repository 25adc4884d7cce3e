#pragma once
// A look given as accessories per slot; CharacterObjectsSkinController
// attaches them to a fighter.
#include "meta/skins/ObjectSkinElement.h"
#include "meta/skins/SkinInfo.h"

#include "engine/data/Reflect.h"

#include <vector>

struct ObjectSkinInfo : SkinInfo {
    std::vector<ObjectSkinElement> SkinElements;

    const ObjectSkinElement* Find(SkinType type) const {
        for (const ObjectSkinElement& e : SkinElements)
            if (e.Type == type) return &e;
        return nullptr;
    }

    static void Reflect(engine::Reflector<ObjectSkinInfo>& r) { r.Field("SkinElements", &ObjectSkinInfo::SkinElements); }
};
