#pragma once
// A joystick whose pad appears under the finger where it went down; the
// knob shows the drag from there. With _shouldHide the pad is visible only
// while the finger is down.
#include "combat/input/CommonInputUiControllerBase.h"

class CommonInputUiControllerFloating : public CommonInputUiControllerBase {
    ENGINE_TYPE(CommonInputUiControllerFloating, CommonInputUiControllerBase)
public:
    bool _shouldHide = true;

    bool CanShow() const override { return _isInputPressed || !_shouldHide; }
    void InputReaderBaseOnOnDrag(const NewInputInfo& info) override;
    void ReaderOnOnPointerDownEvent(glm::vec2 sourcePosition) override;

    static void Reflect(engine::Reflector<CommonInputUiControllerFloating>& r);
};
