#pragma once
// Children in a row (horizontal) or a column (vertical), `_spacing` apart.
// Along the row each child gets its preferred size, shrinking toward its
// min size when space is short, and shares the space left over by its
// flexible size. With child control a child's size is set from its layout
// sizes; without it the child keeps its own size and only moves. Force
// expand gives every child a flexible size of at least 1.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
    ENGINE_TYPE(HorizontalOrVerticalLayoutGroup, LayoutGroup)
public:
    float _spacing = 0;
    bool _childForceExpandWidth = true;
    bool _childForceExpandHeight = true;
    bool _childControlWidth = true;
    bool _childControlHeight = true;
    static void Reflect(Reflector<HorizontalOrVerticalLayoutGroup>& r);

    void SetSpacing(float spacing);
    void SetChildControl(bool width, bool height);
    void SetChildForceExpand(bool width, bool height);

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand, float& min, float& preferred,
                       float& flexible) const;
};

} // namespace engine
