/*
 * Finds the graphics of one canvas that lie under a screen point. Enabled raycasters add
 * themselves to a shared list, which callers read through All. Raycast turns the point into a ray,
 * meets it with each graphic's plane and appends the hits without sorting them.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflect.h"
#include "engine/render/Ray.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

ENGINE_REGISTER(GraphicRaycaster)

namespace {
std::vector<GraphicRaycaster*>& Registry() {
    static std::vector<GraphicRaycaster*> all;
    return all;
}
} // namespace

// This is the live list, so enabling or disabling a raycaster while looping over it invalidates
// the loop's iterators.
const std::vector<GraphicRaycaster*>& GraphicRaycaster::All() { return Registry(); }
void GraphicRaycaster::OnEnable() { Registry().push_back(this); }
void GraphicRaycaster::OnDisable() {
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

Canvas* GraphicRaycaster::GetCanvas() const { return GetComponent<Canvas>(); }

void GraphicRaycaster::Raycast(glm::vec2 screen, std::vector<RaycastResult>& out) const {
    Canvas* canvas = GetCanvas();
    if (!canvas || !canvas->IsVisible()) return;
    Canvas* sorting = canvas->GetSortingCanvas();
    Ray ray = canvas->ScreenPointToRay(screen);
    for (Graphic* g : sorting->SortedGraphics()) {
        // The sorting canvas's list can hold graphics of other canvases, hence the canvas
        // comparison.
        if (g->GetCanvas() != canvas || !g->IsRaycastTarget() || !g->GroupsBlockRaycasts() || !g->IsActiveAndEnabled()) continue;
        RectTransform* rt = g->GetRectTransform();
        if (!rt) continue;
        Transform* t = g->GetTransform();
        glm::vec3 normal = t->Forward();
        float denom = glm::dot(ray.direction, normal);
        // A ray almost parallel to the plane has no usable crossing, and the division below would
        // blow up.
        if (std::abs(denom) < 1e-6f) continue;
        // Ray origin at z = -10, direction +z and plane at z = 0 give 10 / 1 = 10; a negative
        // result lies behind the origin.
        float distance = glm::dot(t->GetPosition() - ray.origin, normal) / denom;
        if (distance < 0) continue;
        glm::vec3 world = ray.GetPoint(distance);
        glm::vec2 local(t->InverseTransformPoint(world));
        if (!rt->GetRect().Contains(local) || !g->IsRaycastLocationValid(local)) continue;
        RaycastResult hit;
        hit.graphic = g;
        hit.object = g->GetSceneObject();
        hit.raycaster = this;
        hit.sortingCanvas = sorting;
        hit.depth = g->GetDepth();
        hit.worldPosition = world;
        hit.screenPosition = screen;
        out.push_back(hit);
    }
}

} // namespace engine
