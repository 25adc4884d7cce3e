#pragma once
// A joystick on a screen: shows what a touch reader is doing. It is feedback
// only; steering reads the reader, not the joystick. Follows its screen:
// Create once, Show starts listening to the reader, Hide stops.
//
// Positions from the reader are screen pixels; the graphic moves in canvas
// units, so offsets are divided by the canvas's scale factor and the knob
// follows the finger one to one on any screen.
#include "combat/input/NewInputInfo.h"
#include "ui/screens/IScreenComponent.h"

#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"
#include "engine/data/Reflect.h"

#include <glm/glm.hpp>

class CommonInputReader;
class CommonInputUiElement;
namespace engine {
class Canvas;
}

class CommonInputUiControllerBase : public engine::Component, public IScreenComponent {
    ENGINE_TYPE(CommonInputUiControllerBase, engine::Component)
public:
    CommonInputUiElement* _inputUiElement = nullptr;
    CommonInputReader* _inputReader = nullptr;

    /// Whether the element may be visible now (base: always).
    virtual bool CanShow() const { return true; }
    bool IsInputPressed() const { return _isInputPressed; }
    /// Stores the value, then shows the element exactly when CanShow().
    void SetIsInputPressed(bool value);
    /// Screen position (pixels) of the pad as laid out.
    glm::vec2 ControllerPosition() const { return _controllerPosition; }

    void Create() override;
    void Initialize(const ScreenBaseShowInfo* info) override {}
    void Show() override;
    void Hide() override;

    virtual void InputReaderBaseOnOnDrag(const NewInputInfo& info) {}
    virtual void ReaderOnOnPointerUpEvent() { SetIsInputPressed(false); }
    virtual void ReaderOnOnPointerDownEvent(glm::vec2 sourcePosition) { SetIsInputPressed(true); }

    static void Reflect(engine::Reflector<CommonInputUiControllerBase>& r);

protected:
    /// The canvas that draws the element.
    engine::Canvas* ElementCanvas() const;
    /// Screen pixels to the element's canvas units.
    float PixelsToCanvas(float pixels) const;
    /// The pad's pivot on screen, pixels.
    glm::vec2 ElementScreenPosition() const;
    /// The point of the canvas's plane under a screen point.
    glm::vec3 ScreenToCanvasWorld(glm::vec2 screen) const;

    glm::vec2 _controllerPosition{0};
    bool _isInputPressed = false;
    bool _listening = false;
};
