#pragma once
// One renderer of a fighter and the slot of the look it shows.
#include "meta/skins/SkinType.h"

#include "engine/data/Reflect.h"
#include "engine/render/Renderer.h"

struct SkinContainerInfo {
    ::SkinType SkinType = ::SkinType::None;
    engine::Renderer* Renderer = nullptr;

    static void Reflect(engine::Reflector<SkinContainerInfo>& r) {
        r.Field("SkinType", &SkinContainerInfo::SkinType).Field("Renderer", &SkinContainerInfo::Renderer);
    }
};
