/*
 * Works out what the groups on and above an object add up to. The three static queries share one
 * upward walk and differ only in what they do with each group.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflect.h"

#include <algorithm>

namespace engine {

ENGINE_REGISTER(CanvasGroup)

void CanvasGroup::Reflect(Reflector<CanvasGroup>& r) {
    r.Field("_alpha", &CanvasGroup::_alpha)
        .Field("_interactable", &CanvasGroup::_interactable)
        .Field("_blocksRaycasts", &CanvasGroup::_blocksRaycasts)
        .Field("_ignoreParentGroups", &CanvasGroup::_ignoreParentGroups);
}

void CanvasGroup::SetAlpha(float alpha) { _alpha = std::clamp(alpha, 0.0f, 1.0f); }

namespace {
// Visits the enabled groups from `t` upwards until one ignores its parents.
template <class F> void ForEachGroup(const Transform* t, F&& visit) {
    for (; t; t = t->GetParent()) {
        for (auto& c : t->GetSceneObject()->Components()) {
            auto* g = ComponentCast<CanvasGroup>(c.get());
            if (!g || g->IsDestroyed() || !g->IsActiveAndEnabled()) continue;
            // A group that ignores its parents still counts itself; the walk ends after it.
            if (!visit(*g) || g->_ignoreParentGroups) return;
        }
    }
}
} // namespace

bool CanvasGroup::AllowsInteraction(const Transform* t) {
    bool allowed = true;
    // An assignment, not a comparison: its value is also the visitor's answer, so the first false
    // ends the walk and stays the result. With no groups the answer is true.
    ForEachGroup(t, [&](const CanvasGroup& g) { return allowed = g._interactable; });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const Transform* t) {
    bool allowed = true;
    ForEachGroup(t, [&](const CanvasGroup& g) { return allowed = g._blocksRaycasts; });
    return allowed;
}

float CanvasGroup::EffectiveAlpha(const Transform* t) {
    float alpha = 1;
    ForEachGroup(t, [&](const CanvasGroup& g) {
        // Two nested groups at 0.5 give 0.25.
        alpha *= g._alpha;
        return true;
    });
    return alpha;
}

} // namespace engine
