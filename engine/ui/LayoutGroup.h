#pragma once
// Base of the layout groups: places the active children of its object
// (those without an ignoring LayoutElement) inside its rectangle less
// `_padding`, aligned by `_childAlignment`, and reports the size that needs
// as a layout element. Children are driven: their anchors become the
// group's top-left corner and their positions and sizes are overwritten.
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UIBehaviour.h"

#include <vector>

namespace engine {

class RectTransform;

class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
    ENGINE_TYPE(LayoutGroup, UIBehaviour)
public:
    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    static void Reflect(Reflector<LayoutGroup>& r);

    void SetPadding(RectOffset padding);
    void SetChildAlignment(TextAnchor alignment);

    void CalculateLayoutInputHorizontal() override;
    float GetMinWidth() const override { return _totalMin[0]; }
    float GetPreferredWidth() const override { return _totalPreferred[0]; }
    float GetFlexibleWidth() const override { return _totalFlexible[0]; }
    float GetMinHeight() const override { return _totalMin[1]; }
    float GetPreferredHeight() const override { return _totalPreferred[1]; }
    float GetFlexibleHeight() const override { return _totalFlexible[1]; }

    /// Marks the layout when the set of laid-out children changed (the UI system asks each frame).
    void CheckChildrenChanged();
    /// Asks for a rebuild before the next draw.
    void SetDirty();

    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    void OnRectTransformDimensionsChange() override { SetDirty(); }

protected:
    const std::vector<RectTransform*>& RectChildren() const { return _children; }
    void CollectChildren();
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float GetTotalMinSize(int axis) const { return _totalMin[axis]; }
    float GetTotalPreferredSize(int axis) const { return _totalPreferred[axis]; }
    float GetTotalFlexibleSize(int axis) const { return _totalFlexible[axis]; }
    /// Where content `requiredSpaceWithoutPadding` long starts along `axis`
    /// (from the left, or down from the top).
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    /// Places a child `pos` from the left (axis 0) or top (axis 1), `size` long.
    void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) const;
    void SetChildAlongAxis(RectTransform* child, int axis, float pos) const;
    float RectSize(int axis) const;

private:
    std::vector<RectTransform*> _children;
    float _totalMin[2] = {0, 0}, _totalPreferred[2] = {0, 0}, _totalFlexible[2] = {0, 0};
    size_t _childSignature = 0;
};

} // namespace engine
