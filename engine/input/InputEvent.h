#pragma once
// A raw input event as a back end hands it to Input: the SDL event pump, the
// scripted back end of tests and autoplay, or anything else that can say
// what the player did. Positions are pixels of the drawable, origin
// bottom-left.
#include "engine/input/KeyCode.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <string>

namespace engine {

struct InputEvent {
    enum class Kind {
        MouseMove,    ///< position
        MouseButton,  ///< button (0 left, 1 right, 2 middle), down, position
        MouseWheel,   ///< delta (notches; +y away from the user)
        Touch,        ///< touchId (platform finger id), phase (Began/Moved/Ended/Canceled), position
        Key,          ///< key, down, repeat
        Text,         ///< text (UTF-8)
        FocusLost,    ///< releases every held key, button and touch
    };
    Kind kind = Kind::MouseMove;
    glm::vec2 position{0};
    glm::vec2 delta{0};
    int button = 0;
    bool down = false;
    bool repeat = false;
    KeyCode key = KeyCode::None;
    int64_t touchId = 0;
    int touchPhase = 0; ///< a TouchPhase value (Began, Moved, Ended or Canceled)
    std::string text;

    static InputEvent MouseMove(glm::vec2 p) { InputEvent e; e.kind = Kind::MouseMove; e.position = p; return e; }
    static InputEvent MouseButton(int button, bool down, glm::vec2 p) {
        InputEvent e; e.kind = Kind::MouseButton; e.button = button; e.down = down; e.position = p; return e;
    }
    static InputEvent Wheel(glm::vec2 d) { InputEvent e; e.kind = Kind::MouseWheel; e.delta = d; return e; }
    static InputEvent TouchEvent(int64_t id, int phase, glm::vec2 p) {
        InputEvent e; e.kind = Kind::Touch; e.touchId = id; e.touchPhase = phase; e.position = p; return e;
    }
    static InputEvent KeyEvent(KeyCode k, bool down, bool repeat = false) {
        InputEvent e; e.kind = Kind::Key; e.key = k; e.down = down; e.repeat = repeat; return e;
    }
    static InputEvent TextEvent(std::string t) { InputEvent e; e.kind = Kind::Text; e.text = std::move(t); return e; }
    static InputEvent Focus() { InputEvent e; e.kind = Kind::FocusLost; return e; }
};

} // namespace engine
