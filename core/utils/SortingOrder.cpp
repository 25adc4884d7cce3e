/*
 * Applies one sorting layer and order to up to two renderers on waking, then optionally raises the
 * object.
 */
#include "core/utils/SortingOrder.h"

#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

ENGINE_REGISTER(SortingOrder)

void SortingOrder::Awake() {
    for (engine::Renderer* renderer : {static_cast<engine::Renderer*>(mesh), spriteRenderer}) {
        if (!renderer) continue;
        renderer->SetSortingLayerName(sortingRenderName);
        renderer->SetSortingOrder(sortingRender);
    }
    if (shouldChangeTransform) {
        engine::Transform* t = GetTransform();
        // Added to the current height: order 5 raises it by 0.005, a negative order lowers it.
        t->SetLocalPosition(t->GetLocalPosition() + glm::vec3(0, float(sortingRender) * 0.001f, 0));
    }
}
