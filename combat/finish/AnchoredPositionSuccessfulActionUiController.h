#pragma once
// The indicator as a bar: the arrow slides along _arrowRootRect, its
// horizontal anchored position running from 0 to the bar's width (measured
// at Create). The arrow's anchors and pivot should sit at the bar's left edge.
#include "combat/finish/SuccessfulActionUiController.h"

namespace engine {
class RectTransform;
}

class AnchoredPositionSuccessfulActionUiController : public SuccessfulActionUiController {
    ENGINE_TYPE(AnchoredPositionSuccessfulActionUiController, SuccessfulActionUiController)
public:
    /// The bar the arrow travels along.
    engine::RectTransform* _arrowRootRect = nullptr;

    /// Measures the bar's width.
    void Create() override;
    /// Measures again when the bar had no width at Create (laid out later).
    void Show() override;
    float CurrentRatio() const override;
    float CurrentValue() const override;
    /// Moves the arrow to `value` pixels from the bar's left, keeping its height.
    void SetCurrentValue(float value) override;
    void ApplyRatio(float ratio) override;
    float RootRectSize() const { return _rootRectSize; }

    static void Reflect(engine::Reflector<AnchoredPositionSuccessfulActionUiController>& r);

private:
    engine::RectTransform* MovingRect() const;
    float _rootRectSize = 0;
};
