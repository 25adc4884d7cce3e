#pragma once
// A joystick whose pad stays where it was laid out; the knob points from the
// pad's centre to the finger.
#include "combat/input/CommonInputUiControllerBase.h"

class CommonInputUiControllerFixed : public CommonInputUiControllerBase {
    ENGINE_TYPE(CommonInputUiControllerFixed, CommonInputUiControllerBase)
public:
    void Show() override;
    void ReaderOnOnPointerDownEvent(glm::vec2 sourcePosition) override;
    void InputReaderBaseOnOnDrag(const NewInputInfo& info) override;
    void ReaderOnOnPointerUpEvent() override;
    /// Knob towards a screen point (pixels), as far as the pad allows.
    void RefreshDirection(glm::vec2 inputPosition);
};
