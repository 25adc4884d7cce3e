#pragma once
// Gives a renderer its own copies of all its materials when created, so that
// tinting or fading it leaves every other user of those materials alone.
#include "engine/core/Component.h"
#include "engine/data/Reflect.h"

namespace engine {
class MeshRenderer;
}

class MaterialCloner : public engine::Component {
    ENGINE_TYPE(MaterialCloner, engine::Component)
public:
    engine::MeshRenderer* meshRenderer = nullptr;

    void Awake() override;

    static void Reflect(engine::Reflector<MaterialCloner>& r) { r.Field("meshRenderer", &MaterialCloner::meshRenderer); }
};
