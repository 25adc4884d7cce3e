#pragma once
// Pointer press, release and click on its object, as events.
#include "core/utils/Event.h"

#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/EventHandlers.h"

#include <string>

namespace engine {
class Button;
}

class ButtonListener : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler,
                       public engine::IPointerClickHandler {
    ENGINE_TYPE(ButtonListener, engine::Component)
public:
    Event<> EventPointerDown;
    Event<> EventPointerUp;
    Event<> EventPointerClick;

    void OnPointerDown(engine::PointerEventData&) override { EventPointerDown.Invoke(); }
    void OnPointerUp(engine::PointerEventData&) override { EventPointerUp.Invoke(); }
    void OnPointerClick(engine::PointerEventData&) override { EventPointerClick.Invoke(); }
};

/// Sends the event `_key` (no arguments) through the events service on each click, while enabled.
class ButtonClickListener : public engine::Component {
    ENGINE_TYPE(ButtonClickListener, engine::Component)
public:
    std::string _key;
    engine::Button* _button = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    static void Reflect(engine::Reflector<ButtonClickListener>& r);

private:
    engine::Signal<>::Token _token = 0;
};
