/*
 * Derives a widget's visual state from pointer flags, the EventSystem's selection and
 * interactability, and fades the target graphic to that state's colour. Pointer events set the
 * flags and refresh the tint at once. Changes that raise no pointer event, such as a canvas group
 * being switched off or the selection moving elsewhere, are picked up by UpdateAllVisualStates(),
 * which polls the enabled widgets in a shared registry.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace engine {

ENGINE_REGISTER(Selectable)

namespace {
std::vector<Selectable*>& Registry() {
    static std::vector<Selectable*> all;
    return all;
}
} // namespace

void Selectable::Reflect(Reflector<Selectable>& r) {
    r.Field("_interactable", &Selectable::_interactable)
        .Field("_transition", &Selectable::_transition)
        .Field("_colors", &Selectable::_colors)
        .Field("_targetGraphic", &Selectable::_targetGraphic);
}

const std::vector<Selectable*>& Selectable::All() { return Registry(); }

void Selectable::Awake() {
    if (!_targetGraphic) _targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    Registry().push_back(this);
    // Forgets the state shown before, and the instant update puts the right tint on without a fade
    // from the white left by OnDisable().
    _stateShown = false;
    UpdateVisualState(true);
}

void Selectable::OnDisable() {
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    // Cleared so that a hover or press from before doesn't show when the widget is enabled again.
    _pointerInside = _pointerDown = false;
    if (IsSelected()) EventSystem::SetSelected(nullptr);
    if (Object::IsAlive(_targetGraphic)) _targetGraphic->CrossFadeColor(Color::white, 0);
}

bool Selectable::IsInteractable() const { return _interactable && CanvasGroup::AllowsInteraction(GetTransform()); }

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    // Gives up the keyboard at once; the tint changes at the next visual update.
    if (!interactable && IsSelected()) EventSystem::SetSelected(nullptr);
}

bool Selectable::IsSelected() const { return EventSystem::GetSelected() == this; }

void Selectable::Select() {
    if (IsInteractable() && IsActiveAndEnabled()) EventSystem::SetSelected(this);
}

SelectionState Selectable::GetState() const {
    // The order sets the priority. Pressed needs the pointer both down and inside, so a selected
    // button that is pressed and then dragged off shows Selected until the pointer returns.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (_pointerDown && _pointerInside) return SelectionState::Pressed;
    if (IsSelected()) return SelectionState::Selected;
    if (_pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _pointerInside = true;
    UpdateVisualState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    _pointerInside = false;
    UpdateVisualState();
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) Select();
    // Set even when not interactable, so a widget that becomes interactable while held under the
    // pointer shows Pressed.
    _pointerDown = true;
    UpdateVisualState();
}

void Selectable::OnPointerUp(PointerEventData&) {
    _pointerDown = false;
    UpdateVisualState();
}

void Selectable::UpdateVisualState(bool instant) {
    SelectionState state = GetState();
    // The state is polled repeatedly, so an unchanged one must not start its fade over. A change
    // to `_colors` alone therefore shows only at the next state change or instant update.
    if (_stateShown && state == _shownState && !instant) return;
    _stateShown = true;
    _shownState = state;
    if (_transition != SelectableTransition::ColorTint || !Object::IsAlive(_targetGraphic)) return;
    Color tint = _colors.normalColor;
    switch (state) {
    case SelectionState::Normal: tint = _colors.normalColor; break;
    case SelectionState::Highlighted: tint = _colors.highlightedColor; break;
    case SelectionState::Pressed: tint = _colors.pressedColor; break;
    case SelectionState::Selected: tint = _colors.selectedColor; break;
    case SelectionState::Disabled: tint = _colors.disabledColor; break;
    }
    _targetGraphic->CrossFadeColor(tint * _colors.colorMultiplier, instant ? 0.0f : _colors.fadeDuration);
}

void Selectable::UpdateAllVisualStates() {
    // Iterates a copy because OnEnable() and OnDisable() edit the registry.
    std::vector<Selectable*> all = Registry();
    for (Selectable* s : all)
        if (!s->IsDestroyed()) s->UpdateVisualState();
}

} // namespace engine
