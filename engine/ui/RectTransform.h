#pragma once
// The rectangle of a UI object, kept beside the object's Transform. The
// rectangle is placed relative to the parent's rectangle by anchors (0..1 of
// the parent's size), and the object's pivot sits at `anchoredPosition` from
// the anchors' reference point. Width and height are the distance between
// the anchors plus `sizeDelta`. The RectTransform writes x and y of the
// Transform's local position; rotation and scale stay the Transform's own.
//
//   anchors (0,0)-(1,1), sizeDelta (-20,-20): the parent's rectangle less 10 on each side
//   anchors (0.5,0.5), sizeDelta (200,60): a 200x60 box at the parent's centre
//
// Units are canvas units: pixels divided by the canvas scale factor.
#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/Rect.h"

#include <glm/glm.hpp>

#include <array>
#include <string>

namespace engine {

template <class T> class Reflector;

enum class RectAxis { Horizontal, Vertical };
enum class RectEdge { Left, Right, Top, Bottom };

class RectTransform : public Component {
    ENGINE_TYPE(RectTransform, Component)
public:
    glm::vec2 _anchorMin{0.5f, 0.5f};
    glm::vec2 _anchorMax{0.5f, 0.5f};
    glm::vec2 _pivot{0.5f, 0.5f};
    glm::vec2 _sizeDelta{100, 100};
    glm::vec2 _anchoredPosition{0, 0};
    static void Reflect(Reflector<RectTransform>& r);

    /// A new active object with a RectTransform under `parent` (a root when nullptr).
    static RectTransform* Create(std::string name, RectTransform* parent = nullptr);

    glm::vec2 GetAnchorMin() const { return _anchorMin; }
    glm::vec2 GetAnchorMax() const { return _anchorMax; }
    glm::vec2 GetPivot() const { return _pivot; }
    glm::vec2 GetSizeDelta() const { return _sizeDelta; }
    glm::vec2 GetAnchoredPosition() const { return _anchoredPosition; }
    void SetAnchorMin(glm::vec2 v);
    void SetAnchorMax(glm::vec2 v);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetPivot(glm::vec2 v);
    void SetSizeDelta(glm::vec2 v);
    void SetAnchoredPosition(glm::vec2 v);
    /// Anchors at the parent's corners, no margins: fills the parent.
    void Stretch();

    /// The rectangle in local units, relative to the pivot (x = -pivot.x * width).
    Rect GetRect() const { return _rect; }
    glm::vec2 GetSize() const { return _rect.Size(); }
    /// Makes the rectangle `size` wide (or high) while keeping the anchors.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    /// Anchors the rectangle to one edge of its parent, `inset` from it, `size` along that axis.
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

    /// Corners in world space (overlay canvases: screen pixels): lower-left,
    /// upper-left, upper-right, lower-right.
    std::array<glm::vec3, 4> GetWorldCorners() const;
    std::array<glm::vec3, 4> GetLocalCorners() const;
    /// The world corners as a screen-axis box (exact without rotation).
    Rect GetWorldRect() const;

    /// The RectTransform of the parent object, nullptr for a root rectangle.
    RectTransform* GetParentRect() const;

    /// Raised when the rectangle's width or height changed.
    Signal<> onRectChanged;

    /// Recomputes this rectangle from the parent's, and the children's after it.
    /// Setters do it at once; the UI system runs it every frame from each
    /// canvas root so reparenting and screen resizes are caught.
    void Recalculate();

    void Awake() override { Recalculate(); }

private:
    Rect _rect{-50, -50, 100, 100};
    bool _recalculating = false;
};

} // namespace engine
