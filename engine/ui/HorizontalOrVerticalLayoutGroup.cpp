/*
 * Sizes and places children in a line, with one pair of methods serving both rows and columns. For
 * each axis CalcAlongAxis must run first: it totals the children's sizes, and SetChildrenAlongAxis
 * compares those totals with the space the group really got. Both read children through
 * GetChildSizes, so measuring and placing follow the same control and expand settings. Along the
 * line sizes add up; across it the largest child decides.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <algorithm>

namespace engine {

ENGINE_REGISTER(HorizontalOrVerticalLayoutGroup)
ENGINE_REGISTER(HorizontalLayoutGroup)
ENGINE_REGISTER(VerticalLayoutGroup)

void HorizontalOrVerticalLayoutGroup::Reflect(Reflector<HorizontalOrVerticalLayoutGroup>& r) {
    r.Field("_spacing", &HorizontalOrVerticalLayoutGroup::_spacing)
        .Field("_childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::_childForceExpandWidth)
        .Field("_childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::_childForceExpandHeight)
        .Field("_childControlWidth", &HorizontalOrVerticalLayoutGroup::_childControlWidth)
        .Field("_childControlHeight", &HorizontalOrVerticalLayoutGroup::_childControlHeight);
}

void HorizontalOrVerticalLayoutGroup::SetSpacing(float spacing) {
    _spacing = spacing;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildControl(bool width, bool height) {
    _childControlWidth = width;
    _childControlHeight = height;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpand(bool width, bool height) {
    _childForceExpandWidth = width;
    _childForceExpandHeight = height;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool control, bool forceExpand, float& min,
                                                    float& preferred, float& flexible) const {
    if (control) {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        // An uncontrolled child can't shrink or grow, so its own size serves as both min and
        // preferred. Force expand may still widen the slot around it.
        min = preferred = child->GetSizeDelta()[axis];
        flexible = 0;
    }
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float padding = axis == 0 ? _padding.Horizontal() : _padding.Vertical();
    bool control = axis == 0 ? _childControlWidth : _childControlHeight;
    bool expand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
    // True when the axis runs across the line: a column on axis 0 or a row on axis 1.
    bool alongOtherAxis = isVertical ^ (axis == 1);
    const auto& children = RectChildren();
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, control, expand, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + padding, totalMin);
            totalPreferred = std::max(preferred + padding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            // Every child adds a gap, and the surplus one comes off after the loop. Padding 10,
            // spacing 5 and preferred sizes 50 and 30 give 10 + 55 + 35 - 5 = 95. Across the line
            // the same children give 50 + 10 = 60.
            totalMin += min + _spacing;
            totalPreferred += preferred + _spacing;
            totalFlexible += flexible;
        }
    }
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= _spacing;
        totalPreferred -= _spacing;
    }
    // Keeps preferred from falling below min, so the range used for shrinking is never negative.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    float size = RectSize(axis);
    bool control = axis == 0 ? _childControlWidth : _childControlHeight;
    bool expand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;
    float alignment = GetAlignmentOnAxis(axis);
    float padding = axis == 0 ? _padding.Horizontal() : _padding.Vertical();
    bool alongOtherAxis = isVertical ^ (axis == 1);
    const auto& children = RectChildren();
    if (alongOtherAxis) {
        float inner = size - padding;
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            GetChildSizes(child, axis, control, expand, min, preferred, flexible);
            // A flexible child fills the inner space, others stop at their preferred size, and
            // none goes below min. With size 200, padding 20, min 30 and preferred 80, the result
            // is 80, or 180 if flexible. Both upper bounds include min because std::clamp is
            // undefined when its limits cross.
            float required = std::clamp(inner, min, flexible > 0 ? std::max(min, size) : std::max(min, preferred));
            float start = GetStartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                // The child keeps its size and is aligned inside its slot: 80 wide in a slot of
                // 180 at alignment 0.5 moves by 50.
                float offsetInCell = (required - child->GetSizeDelta()[axis]) * alignment;
                SetChildAlongAxis(child, axis, start + offsetInCell);
            }
        }
        return;
    }
    float pos = axis == 0 ? _padding.left : _padding.top;
    float itemFlexibleMultiplier = 0;
    float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0) {
        // With nobody to take the spare space, the whole block is aligned instead. The stored
        // total includes padding, which is taken off to leave the content size. Otherwise the
        // surplus is split per unit of flexible size: 100 spare over flexible sizes 1 and 3 is 25
        // per unit, so 25 and 75.
        if (GetTotalFlexibleSize(axis) == 0) pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - padding);
        else itemFlexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    float minMaxLerp = 0;
    // Places the size between total min and total preferred: 150 between 100 and 200 gives 0.5, so
    // a child with min 40 and preferred 80 gets 60. Below the total min it stays 0 and the
    // children overflow. Equal totals skip the division by zero.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp = std::clamp((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)), 0.0f, 1.0f);
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, control, expand, min, preferred, flexible);
        float childSize = min + (preferred - min) * minMaxLerp + flexible * itemFlexibleMultiplier;
        if (control) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            float offsetInCell = (childSize - child->GetSizeDelta()[axis]) * alignment;
            SetChildAlongAxis(child, axis, pos + offsetInCell);
        }
        // Moves on by the slot, not by the child's own size, so an uncontrolled child in a wide
        // slot doesn't pull the next one closer.
        pos += childSize + _spacing;
    }
}

} // namespace engine
