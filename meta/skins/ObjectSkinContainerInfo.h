#pragma once
// A slot of accessories: the parts a slot's accessory hangs from (a glove
// on each hand) and the copies made for the look worn now.
#include "meta/skins/SkinType.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflect.h"

#include <vector>

struct ObjectSkinContainerInfo {
    ::SkinType SkinType = ::SkinType::None;
    std::vector<engine::Transform*> SkinPoint;
    std::vector<engine::SceneObject*> _createdObjects;

    static void Reflect(engine::Reflector<ObjectSkinContainerInfo>& r) {
        r.Field("SkinType", &ObjectSkinContainerInfo::SkinType).Field("SkinPoint", &ObjectSkinContainerInfo::SkinPoint);
    }
};
