/*
 * Asks for a layout rebuild when a setting changes, then sets the rectangle to the measured size,
 * one axis at a time, when the layout pass calls back.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER(ContentSizeFitter)

void ContentSizeFitter::Reflect(Reflector<ContentSizeFitter>& r) {
    r.Field("_horizontalFit", &ContentSizeFitter::_horizontalFit).Field("_verticalFit", &ContentSizeFitter::_verticalFit);
}

void ContentSizeFitter::SetHorizontalFit(FitMode fit) {
    _horizontalFit = fit;
    SetDirty();
}
void ContentSizeFitter::SetVerticalFit(FitMode fit) {
    _verticalFit = fit;
    SetDirty();
}

void ContentSizeFitter::SetDirty() {
    // Without a RectTransform there is nothing to lay out, so the request is dropped.
    if (RectTransform* rt = GetRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void ContentSizeFitter::Fit(int axis) {
    FitMode fit = axis == 0 ? _horizontalFit : _verticalFit;
    RectTransform* rt = GetRectTransform();
    // Returns before measuring, so an unconstrained axis keeps whatever size it has.
    if (fit == FitMode::Unconstrained || !rt) return;
    float size = fit == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectAxis::Horizontal : RectAxis::Vertical, size);
}

} // namespace engine
