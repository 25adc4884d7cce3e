/*
 * Answers what size a rectangle wants on an axis by asking the enabled layout elements on its
 * object. The public calls differ in the getter they hand to LayoutProperty, which settles
 * priorities and falls back to 0 when no element has an opinion. Axis 0 is horizontal and any
 * other value is read as vertical.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutInterfaces.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {
template <class Get> float LayoutProperty(const RectTransform* rect, Get get, float fallback) {
    if (!rect) return fallback;
    float value = fallback;
    int best = std::numeric_limits<int>::min();
    for (auto& c : rect->GetSceneObject()->Components()) {
        auto* element = dynamic_cast<ILayoutElement*>(c.get());
        if (!element || c->IsDestroyed() || !c->IsActiveAndEnabled()) continue;
        int priority = element->GetLayoutPriority();
        if (priority < best) continue;
        float v = get(*element);
        // Skipped before best is raised, so a high priority with no opinion doesn't silence lower
        // ones. With -1 at priority 1 and 80 at priority 0 the result is 80; with 0 at priority 1
        // it is 0.
        if (v < 0) continue;
        if (priority > best) {
            value = v;
            best = priority;
        } else if (v > value) {
            // Among equal priorities the largest value wins, whatever the component order.
            value = v;
        }
    }
    return value;
}
} // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return axis == 0 ? LayoutProperty(rect, [](ILayoutElement& e) { return e.GetMinWidth(); }, 0)
                     : LayoutProperty(rect, [](ILayoutElement& e) { return e.GetMinHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    float preferred = axis == 0 ? LayoutProperty(rect, [](ILayoutElement& e) { return e.GetPreferredWidth(); }, 0)
                                : LayoutProperty(rect, [](ILayoutElement& e) { return e.GetPreferredHeight(); }, 0);
    // The two sizes may come from different components, so a minimum of 50 beats a preferred size
    // of 30.
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return axis == 0 ? LayoutProperty(rect, [](ILayoutElement& e) { return e.GetFlexibleWidth(); }, 0)
                     : LayoutProperty(rect, [](ILayoutElement& e) { return e.GetFlexibleHeight(); }, 0);
}

} // namespace engine
