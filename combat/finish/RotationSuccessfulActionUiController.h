#pragma once
// The indicator as a dial: the needle turns about its z axis between
// _angles.Min and _angles.Max degrees. The angle is kept here rather than
// read back from the rotation, which would report -10 degrees as 350.
#include "combat/finish/SuccessfulActionUiController.h"
#include "core/utils/MinMaxFloat.h"

class RotationSuccessfulActionUiController : public SuccessfulActionUiController {
    ENGINE_TYPE(RotationSuccessfulActionUiController, SuccessfulActionUiController)
public:
    /// Needle angles at ratio 0 and 1, degrees ({"Min": 80, "Max": -80} sweeps right to left).
    MinMaxFloat _angles{-90, 90};

    void Create() override;
    float CurrentRatio() const override;
    float CurrentValue() const override { return _currentValue; }
    /// Turns the needle to `value` degrees about z, keeping its x and y angles.
    void SetCurrentValue(float value) override;
    void ApplyRatio(float ratio) override;

    static void Reflect(engine::Reflector<RotationSuccessfulActionUiController>& r);

private:
    float _currentValue = 0;
};
