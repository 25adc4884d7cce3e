#pragma once
// A clickable widget. A pointer pressed and released over it (or a call to
// Click()) raises onClick while the button is interactable and active.
// Listeners are added and removed by the token AddListener returns:
//
//   _token = button->onClick.AddListener([this] { PlayClicked(); });  // Show()
//   button->onClick.RemoveListener(_token);                          // Hide()
#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
    ENGINE_TYPE(Button, Selectable)
public:
    Signal<> onClick;

    /// A press and release over the button; true when listeners were told.
    bool Click();
    void OnPointerClick(PointerEventData& data) override;

    static void Reflect(Reflector<Button>& r) {}
};

} // namespace engine
