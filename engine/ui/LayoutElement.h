#pragma once
// Overrides the sizes a layout group reads for this object (priority 1, so
// above texts and images); -1 leaves a size to the other elements. With
// `_ignoreLayout` the group leaves the object where it is.
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

template <class T> class Reflector;

class LayoutElement : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer {
    ENGINE_TYPE(LayoutElement, UIBehaviour)
public:
    bool _ignoreLayout = false;
    float _minWidth = -1, _minHeight = -1;
    float _preferredWidth = -1, _preferredHeight = -1;
    /// Shares of the space left over (0 takes none).
    float _flexibleWidth = -1, _flexibleHeight = -1;
    int _layoutPriority = 1;
    static void Reflect(Reflector<LayoutElement>& r);

    void SetMinWidth(float v) { Set(_minWidth, v); }
    void SetMinHeight(float v) { Set(_minHeight, v); }
    void SetPreferredWidth(float v) { Set(_preferredWidth, v); }
    void SetPreferredHeight(float v) { Set(_preferredHeight, v); }
    void SetFlexibleWidth(float v) { Set(_flexibleWidth, v); }
    void SetFlexibleHeight(float v) { Set(_flexibleHeight, v); }
    void SetIgnoreLayout(bool ignore);

    float GetMinWidth() const override { return _minWidth; }
    float GetPreferredWidth() const override { return _preferredWidth; }
    float GetFlexibleWidth() const override { return _flexibleWidth; }
    float GetMinHeight() const override { return _minHeight; }
    float GetPreferredHeight() const override { return _preferredHeight; }
    float GetFlexibleHeight() const override { return _flexibleHeight; }
    int GetLayoutPriority() const override { return _layoutPriority; }
    bool IgnoreLayout() const override { return _ignoreLayout; }

    void OnEnable() override { MarkDirty(); }
    void OnDisable() override { MarkDirty(); }

private:
    void Set(float& field, float v);
    void MarkDirty();
};

} // namespace engine
