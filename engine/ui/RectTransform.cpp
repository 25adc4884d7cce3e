/*
 * Turns anchors, pivot, size delta and anchored position into a local rectangle and a transform
 * position. The setters store their values and call Recalculate, which reads the parent's
 * rectangle, updates this one, recurses into the children and then reports a change of size. The
 * corner and world queries read the stored rectangle, so a write to the layout fields shows there
 * only after Recalculate has run.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflect.h"
#include "engine/ui/UIBehaviour.h"

#include <algorithm>
#include <limits>

namespace engine {

ENGINE_REGISTER(RectTransform)

void RectTransform::Reflect(Reflector<RectTransform>& r) {
    r.Field("_anchorMin", &RectTransform::_anchorMin)
        .Field("_anchorMax", &RectTransform::_anchorMax)
        .Field("_pivot", &RectTransform::_pivot)
        .Field("_sizeDelta", &RectTransform::_sizeDelta)
        .Field("_anchoredPosition", &RectTransform::_anchoredPosition);
}

RectTransform* RectTransform::Create(std::string name, RectTransform* parent) {
    SceneObject* o = SceneObject::Create(std::move(name), parent ? parent->GetTransform() : nullptr);
    auto* rt = o->AddComponent<RectTransform>();
    // Needed even with default values, since a setter given an equal value returns before
    // calculating anything.
    rt->Recalculate();
    return rt;
}

// Looks at the direct parent alone: a plain object in between yields null, which also ends a chain
// of layout groups.
RectTransform* RectTransform::GetParentRect() const {
    Transform* parent = GetTransform()->GetParent();
    return parent ? parent->GetSceneObject()->GetComponent<RectTransform>() : nullptr;
}

void RectTransform::SetAnchorMin(glm::vec2 v) {
    if (v == _anchorMin) return;
    _anchorMin = v;
    Recalculate();
}
void RectTransform::SetAnchorMax(glm::vec2 v) {
    if (v == _anchorMax) return;
    _anchorMax = v;
    Recalculate();
}
void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    if (min == _anchorMin && max == _anchorMax) return;
    _anchorMin = min;
    _anchorMax = max;
    Recalculate();
}
void RectTransform::SetPivot(glm::vec2 v) {
    if (v == _pivot) return;
    _pivot = v;
    Recalculate();
}
void RectTransform::SetSizeDelta(glm::vec2 v) {
    if (v == _sizeDelta) return;
    _sizeDelta = v;
    Recalculate();
}
void RectTransform::SetAnchoredPosition(glm::vec2 v) {
    if (v == _anchoredPosition) return;
    _anchoredPosition = v;
    Recalculate();
}
// Writes the fields directly so that children and listeners see one final change, not a series of
// half-updated rectangles.
void RectTransform::Stretch() {
    _anchorMin = {0, 0};
    _anchorMax = {1, 1};
    _sizeDelta = {0, 0};
    _anchoredPosition = {0, 0};
    Recalculate();
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    int i = axis == RectAxis::Horizontal ? 0 : 1;
    RectTransform* parent = GetParentRect();
    float parentSize = parent ? parent->_rect.Size()[i] : 0.0f;
    glm::vec2 delta = _sizeDelta;
    // Removes the part the anchors already supply. In a parent 200 wide with anchors at 0.25 and
    // 0.75 they span 100, so a size of 150 needs a delta of 50. Without a parent rectangle the
    // delta is the size itself.
    delta[i] = size - parentSize * (_anchorMax[i] - _anchorMin[i]);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    int axis = (edge == RectEdge::Top || edge == RectEdge::Bottom) ? 1 : 0;
    bool fromEnd = edge == RectEdge::Top || edge == RectEdge::Right;
    float anchor = fromEnd ? 1.0f : 0.0f;
    _anchorMin[axis] = anchor;
    _anchorMax[axis] = anchor;
    _sizeDelta[axis] = size;
    // The anchored position locates the pivot, not the edge. From the top with inset 10, size 40
    // and pivot 0.5 it is -10 - 20 = -30, so the rectangle runs from 10 to 50 below the parent's
    // top edge.
    _anchoredPosition[axis] = fromEnd ? -inset - size * (1 - _pivot[axis]) : inset + size * _pivot[axis];
    Recalculate();
}

// Runs clockwise from the lower-left corner with y up.
std::array<glm::vec3, 4> RectTransform::GetLocalCorners() const {
    return {glm::vec3(_rect.XMin(), _rect.YMin(), 0), glm::vec3(_rect.XMin(), _rect.YMax(), 0),
            glm::vec3(_rect.XMax(), _rect.YMax(), 0), glm::vec3(_rect.XMax(), _rect.YMin(), 0)};
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    auto corners = GetLocalCorners();
    glm::mat4 m = GetTransform()->LocalToWorldMatrix();
    for (auto& c : corners) c = glm::vec3(m * glm::vec4(c, 1));
    return corners;
}

// Gives the axis-aligned box around the four corners and drops z, so a rotated rectangle reports
// more than its own size: a 10 by 10 square turned 45 degrees gives about 14.1 by 14.1.
Rect RectTransform::GetWorldRect() const {
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const auto& c : GetWorldCorners()) {
        lo = glm::min(lo, glm::vec2(c));
        hi = glm::max(hi, glm::vec2(c));
    }
    return Rect::MinMax(lo, hi);
}

void RectTransform::Recalculate() {
    // The flag drops calls that come back into this rectangle while it is still being worked out.
    if (IsDestroyed() || _recalculating) return;
    _recalculating = true;
    Rect old = _rect;
    glm::vec2 size = _sizeDelta;
    if (RectTransform* parent = GetParentRect()) {
        Rect pr = parent->_rect;
        // Anchors are fractions of the parent's rectangle in its local units. With a parent 200
        // wide, both pivots at 0.5, anchors 0 and 1 and a delta of -20, they land at -100 and 100;
        // the width becomes 180 and the position 0 plus the anchored offset.
        glm::vec2 amin = pr.Min() + _anchorMin * pr.Size();
        glm::vec2 amax = pr.Min() + _anchorMax * pr.Size();
        size = (amax - amin) + _sizeDelta;
        glm::vec2 pos = amin + (amax - amin) * _pivot + _anchoredPosition;
        Transform* t = GetTransform();
        glm::vec3 local = t->GetLocalPosition();
        // Keeps z and skips the write when nothing moved. Without a parent rectangle the position
        // is left alone and the size is the delta.
        if (local.x != pos.x || local.y != pos.y) t->SetLocalPosition({pos.x, pos.y, local.z});
    }
    // The pivot is the local origin, so a width of 180 with pivot 0.5 starts at x = -90.
    _rect = Rect(-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y);
    // Runs even when the size is unchanged, because a new pivot shifts the corner from which the
    // children's anchors are measured.
    for (Transform* child : GetTransform()->Children())
        if (auto* rt = child->GetSceneObject()->GetComponent<RectTransform>()) rt->Recalculate();
    // Cleared before the listeners run, so one of them may resize this rectangle again.
    _recalculating = false;
    // A pure move notifies nobody. Children have already sent their own notices by now.
    if (old.width != _rect.width || old.height != _rect.height) {
        onRectChanged.Invoke();
        std::vector<UIBehaviour*> listeners; // a listener may add components
        for (auto& c : GetSceneObject()->Components())
            if (auto* ui = ComponentCast<UIBehaviour>(c.get())) listeners.push_back(ui);
        for (UIBehaviour* ui : listeners)
            if (!ui->IsDestroyed()) ui->OnRectTransformDimensionsChange();
    }
}

} // namespace engine
