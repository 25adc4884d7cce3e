/*
 * Routes pointer clicks and direct Click() calls through one check before onClick is raised.
 */
#include "engine/ui/Button.h"

namespace engine {

ENGINE_REGISTER(Button)

bool Button::Click() {
    if (!IsInteractable() || !IsActiveAndEnabled()) return false;
    onClick.Invoke();
    return true;
}

void Button::OnPointerClick(PointerEventData&) { Click(); }

} // namespace engine
