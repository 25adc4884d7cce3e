#pragma once
// An accessory of one slot: a copy of `SkinTemplate` hangs from each of the
// slot's points (a hat on the head, a glove on each hand). No template takes
// the slot's accessories off.
//   {"Type": "Hat", "SkinTemplate": "Skins/Accessories/Crown"}
#include "meta/skins/SkinType.h"

#include "engine/data/Reflect.h"
#include "engine/data/Template.h"

#include <memory>

struct ObjectSkinElement {
    ::SkinType Type = ::SkinType::None;
    std::shared_ptr<engine::Template> SkinTemplate;

    static void Reflect(engine::Reflector<ObjectSkinElement>& r) {
        r.Field("Type", &ObjectSkinElement::Type).Field("SkinTemplate", &ObjectSkinElement::SkinTemplate);
    }
};
