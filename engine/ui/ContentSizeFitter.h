#pragma once
// Sizes its own rectangle to what its content asks: the min or preferred
// size of the layout elements on its object (a text, a layout group), per
// axis; Unconstrained leaves that axis alone.
#include "engine/data/Reflect.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter : public UIBehaviour, public ILayoutSelfController {
    ENGINE_TYPE(ContentSizeFitter, UIBehaviour)
public:
    FitMode _horizontalFit = FitMode::Unconstrained;
    FitMode _verticalFit = FitMode::Unconstrained;
    static void Reflect(Reflector<ContentSizeFitter>& r);

    FitMode GetHorizontalFit() const { return _horizontalFit; }
    FitMode GetVerticalFit() const { return _verticalFit; }
    void SetHorizontalFit(FitMode fit);
    void SetVerticalFit(FitMode fit);

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    void SetDirty();

    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    void OnRectTransformDimensionsChange() override { SetDirty(); }

private:
    void Fit(int axis);
};

} // namespace engine

ENGINE_ENUM(engine::FitMode, Unconstrained, MinSize, PreferredSize)
