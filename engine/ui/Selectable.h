#pragma once
// Base of the widgets the player works (buttons, toggles, input fields,
// drop-downs). It follows the pointer into Normal, Highlighted (hovered),
// Pressed, Selected (has the keyboard) and Disabled, and tints its target
// graphic by the state's colour. It is interactable when `_interactable` is
// set and every canvas group above allows interaction.
#include "engine/data/Reflect.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIBehaviour.h"

#include <string>
#include <vector>

namespace engine {

class Graphic;

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
enum class SelectableTransition { None, ColorTint };

class Selectable : public UIBehaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
    ENGINE_TYPE(Selectable, UIBehaviour)
public:
    bool _interactable = true;
    SelectableTransition _transition = SelectableTransition::ColorTint;
    ColorBlock _colors;
    /// The graphic the state colours tint (the one on this object when not set).
    Graphic* _targetGraphic = nullptr;
    static void Reflect(Reflector<Selectable>& r);

    /// `_interactable` and every canvas group above allows it.
    bool IsInteractable() const;
    void SetInteractable(bool interactable);
    Graphic* GetTargetGraphic() const { return _targetGraphic; }
    void SetTargetGraphic(Graphic* graphic) { _targetGraphic = graphic; }
    SelectionState GetState() const;
    bool IsPointerInside() const { return _pointerInside; }
    bool IsPointerDown() const { return _pointerDown; }
    /// Has the keyboard (EventSystem's selection).
    bool IsSelected() const;
    void Select();

    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    /// Got or lost the keyboard.
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    /// Text typed while selected (UTF-8) and editing keys.
    virtual void OnTextInput(const std::string& utf8) {}
    virtual void OnKeyDown(KeyCode key) {}

    /// Re-tints to the current state (fades unless `instant`).
    void UpdateVisualState(bool instant = false);
    /// Every enabled selectable (the UI system re-tints them each frame).
    static const std::vector<Selectable*>& All();
    static void UpdateAllVisualStates();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _pointerInside = false;
    bool _pointerDown = false;
    bool _stateShown = false;
    SelectionState _shownState = SelectionState::Normal;
};

} // namespace engine

ENGINE_ENUM(engine::SelectableTransition, None, ColorTint)
