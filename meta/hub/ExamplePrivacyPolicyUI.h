#pragma once
// The privacy screen: show the consent popup (back to the hub once consent
// is settled), or delete every saved thing (a second tap confirms).
#include "meta/hub/MonetizationBaseScreen.h"

#include "engine/core/Signal.h"

#include <string>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace Monetization::Example {

class ExamplePrivacyPolicyUI : public MonetizationBaseScreen {
    ENGINE_TYPE(ExamplePrivacyPolicyUI, MonetizationBaseScreen)
public:
    engine::Button* showPopupAndCloseButton = nullptr;
    engine::Button* removeDataButton = nullptr;
    /// The remove button's label: asks for the confirming tap.
    engine::Text* removeDataLabel = nullptr;

    void Create() override;
    bool Hide(const ScreenBaseHideInfo* data) override;
    void OnDestroy() override;

    static void Reflect(engine::Reflector<ExamplePrivacyPolicyUI>& r);

private:
    void OnShowPopup();
    void OnRemoveData();
    void PrivacyPolicyManagerOnOnAccepted();
    void DisarmRemove();
    bool _removeArmed = false;
    std::string _removeText;
};

} // namespace Monetization::Example
