#pragma once
// A result screen: its one button, "next", asks for an interstitial and
// builds the level at the current catalogue position (the next one after a
// win, the same one after a loss). Creating the level sets the state back to
// Menu, whose game screen replaces this one.
#include "ui/screens/ScreenBase.h"

#include "engine/core/Signal.h"

#include <string>

namespace engine {
class Button;
}

class FinishScreenBase : public ScreenBase {
    ENGINE_TYPE(FinishScreenBase, ScreenBase)
public:
    engine::Button* _nextButton = nullptr;

    bool Show() override;
    bool Hide(const ScreenBaseHideInfo* data) override;
    /// The next button. Acts once per showing: a double tap, or a tap during
    /// the hide, must not build two levels or ask for two adverts.
    virtual void Finish();
    /// True once Finish acted in this showing.
    bool IsFinished() const { return _isFinished; }

    static void Reflect(engine::Reflector<FinishScreenBase>& r);

protected:
    /// The advert between levels (placement: the screen's snake-case name);
    /// whether one is shown is for the advert rules to say.
    virtual void ShowInterstitial(const std::string& placement);

private:
    engine::Signal<>::Token _nextToken = 0;
    bool _isFinished = false;
};
