#pragma once
// What the layout system asks of components. Elements report sizes per
// axis (min, preferred, flexible; a negative value means "no opinion");
// controllers place and size rectangles; a self controller (a size fitter)
// sizes its own rectangle before groups place children.
//
// A rebuild runs: every element's CalculateLayoutInputHorizontal, children
// before parents; every controller's SetLayoutHorizontal, parents before
// children; then the same for the vertical axis, since heights of wrapped
// text depend on the widths just set.
namespace engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float GetMinWidth() const { return 0; }
    virtual float GetPreferredWidth() const { return 0; }
    virtual float GetFlexibleWidth() const { return -1; }
    virtual float GetMinHeight() const { return 0; }
    virtual float GetPreferredHeight() const { return 0; }
    virtual float GetFlexibleHeight() const { return -1; }
    /// Among several elements on one object the highest priority speaks.
    virtual int GetLayoutPriority() const { return 0; }
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

/// Sizes its own rectangle (content size fitter); runs before the other controllers of its object.
class ILayoutSelfController : public ILayoutController {};

/// Places its children (layout groups).
class ILayoutGroup : public ILayoutController {};

/// An element that asks its layout group to leave it alone.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool IgnoreLayout() const = 0;
};

} // namespace engine
