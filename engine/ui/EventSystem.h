#pragma once
// Sends pointer and keyboard input to the UI. Every event raycasts all
// enabled GraphicRaycasters and picks the topmost graphic: the canvas on top
// first (overlay above camera space, then the higher sorting order), then
// the graphic drawn last. Pointer enter, exit, down, up, click, begin drag,
// drag and end drag go to that object or its nearest ancestor that handles
// them. Text and editing keys go to the selected widget (a focused input field).
//
// Input arrives two ways, both usable at once:
//   * from engine::Input, in the Input phase after Input::Update: each touch
//     (the mouse's left button is touch 0) and the mouse's hover. A press
//     that lands on a raycast target is marked with
//     Input::SetPointerConsumedByUi, so the game's own touch reading skips it
//     for its whole life;
//   * injected by tests and tools: PointerDown/Move/Up, TypeText, PressKey,
//     handled at once.
#include "engine/input/KeyCode.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace engine {

class Selectable;
class SceneObject;

class EventSystem {
public:
    // ---- injection (pointer 0 is the mouse; other ids are fingers)
    /// Returns true when the press landed on a raycast target.
    static bool PointerDown(glm::vec2 screen, int pointerId = 0);
    static void PointerMove(glm::vec2 screen, int pointerId = 0);
    static void PointerUp(glm::vec2 screen, int pointerId = 0);
    /// Down and up at one place.
    static bool Tap(glm::vec2 screen, int pointerId = 0);
    /// UTF-8 text typed (each character is one keystroke for an input field).
    static void TypeText(const std::string& utf8);
    /// An editing key: Backspace, Delete, arrows, Home, End, Return, Escape.
    static void PressKey(KeyCode key);

    // ---- queries
    /// Every graphic under the point, topmost first.
    static std::vector<RaycastResult> RaycastAll(glm::vec2 screen);
    /// True when the pointer is over a raycast target (any pointer with -1).
    static bool IsPointerOverUi(int pointerId = -1);
    /// True while pointer `pointerId`'s press that began on the UI lasts.
    static bool IsPointerPressOnUi(int pointerId);
    static Selectable* GetSelected();
    static void SetSelected(Selectable* selectable);
    /// Pixels a press must travel before it becomes a drag (10).
    static float GetDragThreshold();
    static void SetDragThreshold(float pixels);

    // ---- engine input
    /// Reads engine::Input (the UI system's Input hook calls it).
    static void ProcessEngineInput();
    /// Off: engine::Input is ignored (only injected input reaches the UI).
    static void SetEngineInputEnabled(bool enabled);
    /// Forgets pointer states and the selection.
    static void Reset();
};

} // namespace engine
