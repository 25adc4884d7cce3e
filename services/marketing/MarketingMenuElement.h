#pragma once
// The floating button that opens the marketing panel. It can be dragged
// anywhere inside the device's safe area (not under a notch or off screen);
// while dragged it does not react to clicks.
#include "core/utils/Event.h"

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Button;
class Canvas;
class CanvasGroup;
class RectTransform;
} // namespace engine

namespace Marketing {

class MarketingMenuElement : public engine::Component, public engine::IBeginDragHandler, public engine::IDragHandler,
                             public engine::IEndDragHandler {
    ENGINE_TYPE(MarketingMenuElement, engine::Component)
public:
    Event<> OnClicked;
    engine::Canvas* _canvas = nullptr;
    engine::CanvasGroup* _canvasGroup = nullptr;
    engine::RectTransform* _rectTransform = nullptr;
    engine::Button* _button = nullptr;

    /// Opacity 1 or 0; an invisible button still takes clicks.
    void SwitchVisibility(bool isVisible);
    /// Its canvas object on or off.
    void SwitchActivity(bool isActive);
    /// Puts the button's middle at `screenPoint` (pixels), kept inside the safe area.
    void MoveTo(glm::vec2 screenPoint);

    void Awake() override;
    void OnDestroy() override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

    static void Reflect(engine::Reflector<MarketingMenuElement>& r);

private:
    engine::Signal<>::Token _clickToken = 0;
};

} // namespace Marketing
