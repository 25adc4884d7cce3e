/*
 * Declares a component that ties a canvas and a close button to an OnClose event, with calls to
 * switch it on or off and ask whether it is shown.
 */
#pragma once
// The marketing panel: the controls' column and a close button.
#include "core/utils/Event.h"

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/core/TypeInfo.h"

namespace engine {
class Button;
class Canvas;
} // namespace engine

namespace Marketing {

class MarketingSettingsElement : public engine::Component {
    ENGINE_TYPE(MarketingSettingsElement, engine::Component)
public:
    Event<> OnClose;
    engine::Canvas* _canvas = nullptr;
    engine::Button* _closeButton = nullptr;

    void SwitchActivity(bool isActive);
    bool IsShown() const;

    void Awake() override;
    void OnDestroy() override;

    static void Reflect(engine::Reflector<MarketingSettingsElement>& r);

private:
    // Kept as a member so that a listener added in one call can be removed in a later one.
    engine::Signal<>::Token _closeToken = 0;
};

} // namespace Marketing
