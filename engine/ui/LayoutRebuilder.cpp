/*
 * Queues layout roots and runs the measuring and placing passes over their subtrees.
 * MarkLayoutForRebuild climbs from a changed rectangle to the root of its group chain and queues
 * that root once; PerformPendingRebuilds later drains the queue. Both it and
 * ForceRebuildLayoutImmediate run Rebuild with g_rebuilding set, and that shared flag turns away
 * marks and nested forced rebuilds until the work ends.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {
namespace {

bool g_rebuilding = false;
std::vector<ObjectRef<RectTransform>>& Pending() {
    static std::vector<ObjectRef<RectTransform>> pending;
    return pending;
}

// Returns a separate list, so the callers' loops don't walk the component container itself while
// layout callbacks run.
template <class T> std::vector<T*> Enabled(const RectTransform* rect) {
    std::vector<T*> out;
    for (auto& c : rect->GetSceneObject()->Components())
        if (auto* t = ComponentCast<T>(c.get()); t && !c->IsDestroyed() && c->IsActiveAndEnabled()) out.push_back(t);
    return out;
}

std::vector<RectTransform*> ChildRects(const RectTransform* rect) {
    std::vector<RectTransform*> out;
    for (Transform* child : rect->GetTransform()->Children())
        if (child->GetSceneObject()->IsActiveInHierarchy())
            if (auto* rt = child->GetSceneObject()->GetComponent<RectTransform>()) out.push_back(rt);
    return out;
}

bool HasLayoutGroup(const RectTransform* rect) { return rect && !Enabled<ILayoutGroup>(rect).empty(); }
bool HasController(const RectTransform* rect) { return rect && !Enabled<ILayoutController>(rect).empty(); }

// Children first: a group's size depends on its children's.
template <class F> void Calculate(RectTransform* rect, F&& action) {
    auto elements = Enabled<ILayoutElement>(rect);
    // A rectangle with neither elements nor controllers ends the descent, so nothing below it is
    // measured from here.
    if (elements.empty() && !HasController(rect)) return;
    for (RectTransform* child : ChildRects(rect)) Calculate(child, action);
    for (ILayoutElement* e : elements) action(*e);
}

// Parents first: a group sizes its children, who then lay out theirs.
template <class F> void Control(RectTransform* rect, F&& action) {
    auto controllers = Enabled<ILayoutController>(rect);
    if (controllers.empty()) return;
    // Self controllers go first because a group on the same object aligns its children within the
    // size they set.
    for (ILayoutController* c : controllers)
        if (dynamic_cast<ILayoutSelfController*>(c)) action(*c);
    for (ILayoutController* c : controllers)
        if (!dynamic_cast<ILayoutSelfController*>(c)) action(*c);
    for (RectTransform* child : ChildRects(rect)) Control(child, action);
}

// The order of the four passes matters: widths must be final before the vertical measuring reads
// them.
void Rebuild(RectTransform* rect) {
    Calculate(rect, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    Control(rect, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
    Calculate(rect, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
    Control(rect, [](ILayoutController& c) { c.SetLayoutVertical(); });
}

int Depth(const RectTransform* rect) {
    int d = 0;
    for (Transform* t = rect->GetTransform()->GetParent(); t; t = t->GetParent()) ++d;
    return d;
}

} // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    // Starts exactly at the given rectangle without climbing to a parent group, and leaves a mark
    // already queued for it in place.
    if (!Object::IsAlive(root) || g_rebuilding) return;
    g_rebuilding = true;
    Rebuild(root);
    g_rebuilding = false;
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    // Resizing a child during a rebuild reaches this call through OnRectTransformDimensionsChange
    // and SetDirty; without the flag test, a rebuild would queue further ones.
    if (!Object::IsAlive(rect) || g_rebuilding) return;
    RectTransform* root = rect;
    while (true) {
        RectTransform* parent = root->GetParentRect();
        if (!HasLayoutGroup(parent)) break;
        root = parent;
    }
    // With no group above and no controller here, there is nothing to lay out. A plain child of a
    // group passes, since its root is then the group.
    if (root == rect && !HasController(rect)) return;
    auto& pending = Pending();
    // Marks from several descendants often climb to the same root. If group A holds group B, which
    // holds a text, marking B and the text queues A once.
    for (auto& p : pending)
        if (p.Get() == root) return;
    pending.emplace_back(root);
}

void LayoutRebuilder::PerformPendingRebuilds() {
    auto& pending = Pending();
    if (pending.empty()) return;
    std::vector<RectTransform*> roots;
    for (auto& p : pending)
        if (RectTransform* rt = p.Get()) roots.push_back(rt);
    pending.clear();
    // Shallow roots go first, as their layout may resize deeper ones; equal depths keep the order
    // in which they were marked.
    std::stable_sort(roots.begin(), roots.end(), [](RectTransform* a, RectTransform* b) { return Depth(a) < Depth(b); });
    g_rebuilding = true;
    // Checked again just before use, because rebuilding an earlier root may have destroyed or
    // deactivated this one. An inactive root is skipped and its mark is already gone.
    for (RectTransform* rt : roots)
        if (Object::IsAlive(rt) && rt->GetSceneObject()->IsActiveInHierarchy()) Rebuild(rt);
    g_rebuilding = false;
}

bool LayoutRebuilder::IsRebuilding() { return g_rebuilding; }
int LayoutRebuilder::PendingCount() { return static_cast<int>(Pending().size()); }

} // namespace engine
