#pragma once
// The wheel screen: the wheel, its spin button (free, then once for an
// advert, then "come back tomorrow") and the last prize.
#include "meta/hub/MonetizationBaseScreen.h"
#include "meta/wheel/FortuneWheel.h"

#include "engine/core/Signal.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace Monetization::Example {

class FortuneWheelScreen : public MonetizationBaseScreen {
    ENGINE_TYPE(FortuneWheelScreen, MonetizationBaseScreen)
public:
    FortuneWheel* _wheel = nullptr;
    engine::Button* _spinButton = nullptr;
    engine::Text* _spinLabel = nullptr;
    engine::Text* _resultText = nullptr;

    bool Show() override;
    bool Hide(const ScreenBaseHideInfo* data) override;
    void OnDestroy() override;
    /// The spin button's tap.
    void OnSpinClicked();
    /// Button and texts for the spins left today.
    void Refresh();

    static void Reflect(engine::Reflector<FortuneWheelScreen>& r);

private:
    void WheelOnOnStopped(const FortuneWheel::Prize& prize);
    engine::Signal<>::Token _spinToken = 0;
    bool _advertPending = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Monetization::Example
