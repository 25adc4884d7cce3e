/*
 * Shared base for components that arrange child rectangles: it gathers the children, keeps size
 * totals per axis and turns alignment and padding into positions. The horizontal input pass
 * refreshes the child list, which later steps read through RectChildren. A derived group stores
 * its totals with SetLayoutInputForAxis and then places children with SetChildAlongAxis. Changes
 * to settings or children end in SetDirty, which queues a rebuild.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <functional>

namespace engine {

ENGINE_REGISTER(LayoutGroup)

void LayoutGroup::Reflect(Reflector<LayoutGroup>& r) {
    r.Field("_padding", &LayoutGroup::_padding).Field("_childAlignment", &LayoutGroup::_childAlignment);
}

void LayoutGroup::SetPadding(RectOffset padding) {
    _padding = padding;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
    _childAlignment = alignment;
    SetDirty();
}

void LayoutGroup::SetDirty() {
    if (RectTransform* rt = GetRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void LayoutGroup::CollectChildren() {
    _children.clear();
    for (Transform* child : GetTransform()->Children()) {
        SceneObject* o = child->GetSceneObject();
        if (!o->IsActiveInHierarchy()) continue;
        auto* rt = o->GetComponent<RectTransform>();
        if (!rt) continue;
        bool ignored = false;
        // One enabled component asking to be ignored is enough to leave the child out, whatever
        // the others say.
        for (auto& c : o->Components())
            if (auto* ig = dynamic_cast<ILayoutIgnorer*>(c.get()); ig && c->IsActiveAndEnabled() && ig->IgnoreLayout()) ignored = true;
        if (!ignored) _children.push_back(rt);
    }
}

void LayoutGroup::CheckChildrenChanged() {
    CollectChildren();
    size_t signature = _children.size();
    // Each step multiplies before mixing in the next id, so the result depends on order as well as
    // membership, and swapping two siblings also triggers a rebuild.
    for (RectTransform* rt : _children) signature = signature * 1000003u ^ std::hash<int>()(rt->GetInstanceID());
    if (signature != _childSignature) {
        _childSignature = signature;
        SetDirty();
    }
}

void LayoutGroup::CalculateLayoutInputHorizontal() { CollectChildren(); }

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    _totalMin[axis] = totalMin;
    _totalPreferred[axis] = totalPreferred;
    _totalFlexible[axis] = totalFlexible;
}

float LayoutGroup::RectSize(int axis) const {
    RectTransform* rt = GetRectTransform();
    return rt ? rt->GetRect().Size()[axis] : 0.0f;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalAlignment(_childAlignment) : VerticalAlignment(_childAlignment);
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + (axis == 0 ? _padding.Horizontal() : _padding.Vertical());
    // With a width of 200, padding 10 left and 20 right, and content 100 long, the surplus is 70;
    // an alignment of 0.5 starts the content at 10 + 35 = 45. Content that is too long makes the
    // surplus negative and moves the start back.
    float surplus = RectSize(axis) - required;
    return (axis == 0 ? _padding.left : _padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) const {
    child->SetInsetAndSizeFromParentEdge(axis == 0 ? RectEdge::Left : RectEdge::Top, pos, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) const {
    // Placement collapses the anchors onto one edge, where the size delta is the whole length, so
    // the child's current delta serves as its size.
    SetChildAlongAxis(child, axis, pos, child->GetSizeDelta()[axis]);
}

} // namespace engine
