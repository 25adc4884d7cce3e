/*
 * Lets an object override the sizes its layout group reads, and asks for a new layout when one of
 * those values changes. The setters meet in Set or SetIgnoreLayout, which drop equal values and
 * pass real changes on to MarkDirty.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/data/Reflect.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER(LayoutElement)

void LayoutElement::Reflect(Reflector<LayoutElement>& r) {
    r.Field("_ignoreLayout", &LayoutElement::_ignoreLayout)
        .Field("_minWidth", &LayoutElement::_minWidth)
        .Field("_minHeight", &LayoutElement::_minHeight)
        .Field("_preferredWidth", &LayoutElement::_preferredWidth)
        .Field("_preferredHeight", &LayoutElement::_preferredHeight)
        .Field("_flexibleWidth", &LayoutElement::_flexibleWidth)
        .Field("_flexibleHeight", &LayoutElement::_flexibleHeight)
        .Field("_layoutPriority", &LayoutElement::_layoutPriority);
}

// The equality test lets callers set the same size each frame without queuing a rebuild.
void LayoutElement::Set(float& field, float v) {
    if (field == v) return;
    field = v;
    MarkDirty();
}

void LayoutElement::SetIgnoreLayout(bool ignore) {
    if (ignore == _ignoreLayout) return;
    _ignoreLayout = ignore;
    MarkDirty();
}

// Does nothing on an object that has no RectTransform.
void LayoutElement::MarkDirty() {
    if (RectTransform* rt = GetRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

} // namespace engine
