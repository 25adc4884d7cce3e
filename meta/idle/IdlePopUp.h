#pragma once
// The income popup: "+ N" coins, a button that collects three times as much
// for a rewarded advert (usable at once) and a plain collect button that
// becomes usable after beforeShowTime real seconds and fades in over
// showTime. Reused from showing to showing: its buttons are listened to
// only while it is shown, and whoever listens to its events subscribes once
// per showing.
#include "ui/screens/ScreenBase.h"

#include "core/utils/Event.h"

#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "engine/data/Reflect.h"

#include <cstdint>

namespace engine {
class Button;
class CanvasGroup;
class Text;
} // namespace engine

class IdlePopUp : public PopupBase {
    ENGINE_TYPE(IdlePopUp, PopupBase)
public:
    Event<> CollectEvent;
    Event<> CollectIncreaseEvent;

    engine::Button* collectButton = nullptr;
    /// Holds the plain collect button; faded in after beforeShowTime.
    engine::CanvasGroup* noThanksButtonCanvasGroup = nullptr;
    engine::Button* collectIncreaseButton = nullptr;
    engine::Text* incomeText = nullptr;
    /// Real seconds before the plain collect button can be used (ballpark 2).
    float beforeShowTime = 2;
    /// Real seconds of its fade-in (ballpark 1).
    float showTime = 1;

    /// Shows the income and starts the plain button's reveal.
    void SetUp(int32_t income);
    bool Show() override;
    bool Hide(const ScreenBaseHideInfo* data) override;
    void OnDestroy() override;

    static void Reflect(engine::Reflector<IdlePopUp>& r);

private:
    engine::Routine Reveal();
    void RemoveListeners();
    engine::RoutineHandle _reveal;
    engine::Signal<>::Token _collectToken = 0;
    engine::Signal<>::Token _increaseToken = 0;
};
