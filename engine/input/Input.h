#pragma once
// The player's pointer, fingers and keyboard for the current frame.
//
// Back ends queue raw events (Input::Queue); once per frame, in the runtime's
// Input phase, Input::Update applies them in order, so every component reads
// the same values for the whole frame. "Down" and "Up" are true for exactly
// the frame the press or release was applied, both when they came in the
// same frame.
//
// Screen space: pixels of the drawable (high-DPI pixels, not window points),
// origin at the bottom-left corner, y up (the space of Camera::WorldToScreenPoint).
//
// The mouse is one finger: while its left button is held it is touch 0. The
// first real finger also acts as the mouse's left button, so code that reads
// only the primary pointer works the same with a mouse or on a phone.
//
// UI: a UI hook that runs in the Input phase after Input's own (order > 0)
// and hits a widget calls SetPointerConsumedByUi; game code skips touches
// with consumedByUi or checks IsPointerConsumedByUi().
#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Runtime;

class Input {
public:
    // ---- pointer
    /// Held now. Buttons: 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static glm::vec2 MousePosition();
    /// Wheel notches this frame (+y away from the user).
    static glm::vec2 MouseScrollDelta();

    // ---- touches (the mouse's left button included)
    static int TouchCount();
    /// A copy of touch `index` (0..TouchCount()-1); a default touch when out of range.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& Touches();

    // ---- keyboard
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool AnyKey();
    static bool AnyKeyDown();
    /// Text typed this frame (UTF-8), for input fields.
    static const std::string& InputString();
    /// Asks the platform for text input (on-screen keyboard on phones).
    static void SetTextInputActive(bool active);
    static bool IsTextInputActive();
    /// The platform hook behind SetTextInputActive (the window sets it).
    static void SetTextInputHandler(std::function<void(bool)> handler);

    // ---- UI
    /// Marks the primary pointer (or finger `fingerId`) as taken by the UI:
    /// its touch reads consumedByUi until it ends, and IsPointerConsumedByUi()
    /// is true for the rest of this frame.
    static void SetPointerConsumedByUi(int fingerId = -1);
    static bool IsPointerConsumedByUi();
    static bool IsPointerConsumedByUi(int fingerId);

    // ---- back ends
    /// Queues an event for the next Update.
    static void Queue(const InputEvent& event);
    /// Starts a new input frame: last frame's Down/Up and ended touches are
    /// dropped, then the queued events are applied in order.
    static void Update();
    /// Drops the events queued so far (a replay feeds only its own).
    static void DiscardQueued();
    /// Sees every event as Update applies it, in order (a replay recorder);
    /// nullptr stops. Kept across Reset.
    static void SetObserver(std::function<void(const InputEvent&)> observer);
    /// Registers Update in the runtime's Input phase (order 0); returns the hook id.
    static int Attach(Runtime& runtime);
    /// Forgets every held key, button, touch and queued event.
    static void Reset();
};

} // namespace engine
