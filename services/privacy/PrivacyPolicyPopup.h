#pragma once
// The consent popup: the policy's texts, a box to tick and an accept button
// that works only while the box is ticked. It has no close button: the
// game goes on once the player accepts.
#include "ui/screens/ScreenBase.h"

#include "engine/core/Signal.h"

#include <functional>
#include <vector>

namespace engine {
class Button;
class Text;
class Toggle;
} // namespace engine

class PrivacyPolicyPopup : public PopupBase {
    ENGINE_TYPE(PrivacyPolicyPopup, PopupBase)
public:
    engine::Toggle* acceptToggle = nullptr;
    engine::Button* acceptButton = nullptr;
    /// Filled in order from the info's texts; fields past the texts are emptied.
    std::vector<engine::Text*> policyTexts;

    void Initialize(std::shared_ptr<const ScreenBaseShowInfo> data) override;
    bool Show() override;
    bool Hide(const ScreenBaseHideInfo* data) override;
    void SwitchAcceptButtonAvailability(bool isAvailable);

    static void Reflect(engine::Reflector<PrivacyPolicyPopup>& r);

private:
    void OnAccepted();
    void RemoveListeners();

    std::function<void()> acceptCallback;
    engine::Signal<>::Token _acceptToken = 0;
    engine::Signal<bool>::Token _toggleToken = 0;
};
