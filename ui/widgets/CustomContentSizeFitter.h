#pragma once
// Sizes its own rectangle from another rectangle's layout sizes plus a
// margin: a badge that grows with the label inside it, a bubble around a
// text that is not its child.
#include "ui/screens/IScreenComponent.h"

#include "engine/core/Routine.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {
class RectTransform;
}

class CustomContentSizeFitter : public engine::UIBehaviour, public engine::ILayoutSelfController, public IScreenComponent {
    ENGINE_TYPE(CustomContentSizeFitter, engine::UIBehaviour)
public:
    using FitMode = engine::FitMode;

    FitMode _horizontalFit = FitMode::Unconstrained;
    FitMode _verticalFit = FitMode::Unconstrained;
    /// Whose min or preferred size is read; this object's rectangle when not set.
    engine::RectTransform* _sourceRect = nullptr;
    /// Pixels added to the source's size along each axis (ballpark 0 - 60).
    float _horizontalPadding = 0;
    float _verticalPadding = 0;
    /// The rectangle sized; this object's rectangle when not set.
    engine::RectTransform* _currentRect = nullptr;

    FitMode HorizontalFit() const { return _horizontalFit; }
    FitMode VerticalFit() const { return _verticalFit; }
    void SetHorizontalFit(FitMode fit);
    void SetVerticalFit(FitMode fit);

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

    void Create() override {}
    void Initialize(const ScreenBaseShowInfo*) override {}
    /// Rebuilds at the end of the frame, once the screen's texts are set.
    void Show() override;
    void Hide() override { Release(); }

    void OnEnable() override { SetDirty(); }
    void OnDisable() override { Release(); }
    void OnRectTransformDimensionsChange() override { SetDirty(); }

    static void Reflect(engine::Reflector<CustomContentSizeFitter>& r);

private:
    void Fit(int axis);
    void SetDirty();
    void Release();
    engine::RectTransform* Source() const;
    engine::RectTransform* Current() const;
    engine::Routine RebuildAtEndOfFrame();
    engine::RoutineHandle _showRoutine;
};
