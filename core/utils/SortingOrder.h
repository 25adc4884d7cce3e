#pragma once
// Puts flat overlapping decals and sprites in a fixed drawing order: both
// renderers get the sorting layer and order, and the object may be lifted a
// millimetre per step so the depth test agrees.
#include "engine/core/Component.h"
#include "engine/data/Reflect.h"

#include <string>

namespace engine {
class MeshRenderer;
class Renderer;
} // namespace engine

class SortingOrder : public engine::Component {
    ENGINE_TYPE(SortingOrder, engine::Component)
public:
    /// Higher draws later (on top).
    int sortingRender = 0;
    std::string sortingRenderName = "Default";
    engine::MeshRenderer* mesh = nullptr;
    /// Any renderer drawing a sprite.
    engine::Renderer* spriteRenderer = nullptr;
    /// Lifts the local position by sortingRender x 0.001 m.
    bool shouldChangeTransform = true;

    void Awake() override;

    static void Reflect(engine::Reflector<SortingOrder>& r) {
        r.Field("sortingRender", &SortingOrder::sortingRender)
            .Field("sortingRenderName", &SortingOrder::sortingRenderName)
            .Field("mesh", &SortingOrder::mesh)
            .Field("spriteRenderer", &SortingOrder::spriteRenderer)
            .Field("shouldChangeTransform", &SortingOrder::shouldChangeTransform);
    }
};
