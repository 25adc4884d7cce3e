/*
 * Lays out a row by the size children appear to have after scaling. The Calculate methods report
 * the summed width and the largest height, padding included; the Set methods then position the
 * children, axis 0 being horizontal and 1 vertical. Both passes measure through the same helpers'
 * scale, so the reported room matches the room used.
 */
#include "levels/progress/ScaledHorizontalLayoutGroup.h"

#include "engine/core/Transform.h"
#include "engine/data/Reflect.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

ENGINE_REGISTER(ScaledHorizontalLayoutGroup)

namespace {
// The absolute value lets a mirrored child, with negative scale, still take up positive room.
float ScaleOf(engine::RectTransform* child, int axis) { return std::abs(child->GetTransform()->GetLocalScale()[axis]); }
float LookedSize(engine::RectTransform* child, int axis) { return child->GetRect().Size()[axis] * ScaleOf(child, axis); }
} // namespace

void ScaledHorizontalLayoutGroup::Reflect(engine::Reflector<ScaledHorizontalLayoutGroup>& r) {
    r.Field("_spacing", &ScaledHorizontalLayoutGroup::_spacing);
}

void ScaledHorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0);
}
void ScaledHorizontalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1); }
void ScaledHorizontalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0); }
void ScaledHorizontalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1); }

void ScaledHorizontalLayoutGroup::CalcAlongAxis(int axis) {
    const auto& children = RectChildren();
    float total = 0;
    for (engine::RectTransform* child : children)
        total = axis == 0 ? total + LookedSize(child, 0) : std::max(total, LookedSize(child, 1));
    // Three children have two gaps; an empty row must skip this or it would subtract one spacing.
    if (axis == 0 && !children.empty()) total += _spacing * static_cast<float>(children.size() - 1);
    total += axis == 0 ? _padding.Horizontal() : _padding.Vertical();
    SetLayoutInputForAxis(total, total, 0, axis);
}

void ScaledHorizontalLayoutGroup::SetChildrenAlongAxis(int axis) {
    const auto& children = RectChildren();
    float padding = axis == 0 ? _padding.Horizontal() : _padding.Vertical();
    float pos = GetStartOffset(0, GetTotalPreferredSize(0) - padding);
    for (engine::RectTransform* child : children) {
        float size = child->GetRect().Size()[axis];
        float scale = ScaleOf(child, axis);
        float looked = size * scale;
        // The child scales about its pivot: shift it so what shows starts where its cell does.
        if (axis == 0) {
            float pivot = child->GetPivot().x;
            // For width 100, pivot 0.5 and scale 0.8, the child looks 80 wide and its visible edge
            // sits 10 inside its rectangle. Placing the rectangle at `pos` - 10 makes the visible
            // part start at `pos`.
            SetChildAlongAxis(child, 0, pos - size * pivot * (1 - scale), size);
            pos += looked + _spacing;
        } else {
            // Pivot y is measured from the bottom but this axis is laid out from the top, hence
            // the flip.
            float pivotFromTop = 1 - child->GetPivot().y;
            float top = GetStartOffset(1, looked);
            SetChildAlongAxis(child, 1, top - size * pivotFromTop * (1 - scale), size);
        }
    }
}
