#pragma once
// A clickable UI element. The pointer event system (or a test) calls
// Click(); listeners run only while the button is interactable and active.
#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/core/TypeInfo.h"

namespace engine {

class Button : public Component {
    ENGINE_TYPE(Button, Component)
public:
    Signal<> onClick;

    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// A press and release over the button; true when listeners were told.
    bool Click();

    bool _interactable = true;
    static void Reflect(Reflector<Button>& r);
};

} // namespace engine
