#include "engine/ui/Button.h"

#include "engine/data/Reflect.h"

namespace engine {

ENGINE_REGISTER(Button)

void Button::Reflect(Reflector<Button>& r) { r.Field("_interactable", &Button::_interactable); }

bool Button::Click() {
    if (!_interactable || !IsActiveAndEnabled()) return false;
    onClick.Invoke();
    return true;
}

} // namespace engine
