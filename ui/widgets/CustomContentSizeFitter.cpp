/*
 * Sets the size of one rectangle from the layout size of another plus a padding, each axis on its
 * own. The layout system's horizontal and vertical calls both end in Fit, the one place where a
 * size is written; the setters, enabling and dimension changes only mark this object's rectangle
 * for a rebuild. Show puts that mark off to the end of the frame, and Release cancels the wait and
 * marks the sized rectangle instead.
 */
#include "ui/widgets/CustomContentSizeFitter.h"

#include "engine/data/Reflect.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

ENGINE_REGISTER(CustomContentSizeFitter)

void CustomContentSizeFitter::Reflect(engine::Reflector<CustomContentSizeFitter>& r) {
    using F = CustomContentSizeFitter;
    r.Field("_horizontalFit", &F::_horizontalFit)
        .Field("_verticalFit", &F::_verticalFit)
        .Field("_sourceRect", &F::_sourceRect)
        .Field("_horizontalPadding", &F::_horizontalPadding)
        .Field("_verticalPadding", &F::_verticalPadding)
        .Field("_currentRect", &F::_currentRect);
}

// An unchanged fit returns early, so it costs no rebuild. Writing the public field directly skips
// the mark, and the new fit then waits for the next rebuild.
void CustomContentSizeFitter::SetHorizontalFit(FitMode fit) {
    if (fit == _horizontalFit) return;
    _horizontalFit = fit;
    SetDirty();
}

void CustomContentSizeFitter::SetVerticalFit(FitMode fit) {
    if (fit == _verticalFit) return;
    _verticalFit = fit;
    SetDirty();
}

// The reference is checked on each call, so a source destroyed later also falls back to this
// object's own rectangle.
engine::RectTransform* CustomContentSizeFitter::Source() const {
    return engine::Object::IsAlive(_sourceRect) ? _sourceRect : GetRectTransform();
}

engine::RectTransform* CustomContentSizeFitter::Current() const {
    return engine::Object::IsAlive(_currentRect) ? _currentRect : GetRectTransform();
}

// Axis 0 is horizontal and any other value vertical. With PreferredSize, a source 120 wide and a
// horizontal padding of 16 give a width of 136.
void CustomContentSizeFitter::Fit(int axis) {
    const FitMode fit = axis == 0 ? _horizontalFit : _verticalFit;
    engine::RectTransform* current = Current();
    engine::RectTransform* source = Source();
    // An unconstrained axis keeps its size, and its padding is not applied either.
    if (fit == FitMode::Unconstrained || !current || !source) return;
    const float content = fit == FitMode::MinSize ? engine::LayoutUtility::GetMinSize(source, axis)
                                                  : engine::LayoutUtility::GetPreferredSize(source, axis);
    const float padding = axis == 0 ? _horizontalPadding : _verticalPadding;
    current->SetSizeWithCurrentAnchors(axis == 0 ? engine::RectAxis::Horizontal : engine::RectAxis::Vertical, padding + content);
}

// The layout system asks the controllers of the rectangle it rebuilds, so the
// fitter's own rectangle is the one marked, even when it sizes another.
void CustomContentSizeFitter::SetDirty() {
    // A change made while inactive is not lost: OnEnable comes back here and marks the rectangle.
    if (!IsActiveAndEnabled()) return;
    if (engine::RectTransform* rt = GetRectTransform()) engine::LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void CustomContentSizeFitter::Release() {
    if (_showRoutine) StopRoutine(_showRoutine);
    _showRoutine = {};
    // Whatever lays out the sized rectangle takes it over again.
    if (engine::RectTransform* rt = Current()) engine::LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void CustomContentSizeFitter::Show() {
    if (!IsActiveAndEnabled()) return;
    // A second Show in the same frame replaces the waiting routine, so only one rebuild is asked
    // for.
    if (_showRoutine) StopRoutine(_showRoutine);
    _showRoutine = StartRoutine(RebuildAtEndOfFrame());
}

engine::Routine CustomContentSizeFitter::RebuildAtEndOfFrame() {
    co_await engine::WaitForEndOfFrame();
    SetDirty();
}
