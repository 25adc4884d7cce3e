/*
 * Translates SDL events into queued engine input, and into pause, focus and quit calls on the
 * runtime. Handle takes one event at a time, offers it to the raw hook, then dispatches on its
 * type; pointer positions go through the sizes stored by SetGeometry, so these must be current
 * before events are handled. Focus and minimised state are kept between events, because the pause
 * state depends on both.
 */
#include "engine/window/SdlEventRouter.h"

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"

#include <SDL2/SDL.h>

namespace engine {
namespace {

// Scancodes name physical key positions, so the result does not follow the keyboard layout; typed
// characters arrive through SDL_TEXTINPUT instead. None makes Handle queue no key event.
KeyCode FromScancode(SDL_Scancode s) {
    // The three range mappings need KeyCode to keep its letters, Alpha1 to Alpha9 and F1 to F12
    // consecutive: SDL_SCANCODE_C is two past A, so it becomes KeyCode::A + 2.
    if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (s - SDL_SCANCODE_A));
    if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (s - SDL_SCANCODE_1));
    if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (s - SDL_SCANCODE_F1));
    switch (s) {
    // SDL places 0 after 9, not before 1, so it cannot join the digit range above.
    case SDL_SCANCODE_0: return KeyCode::Alpha0;
    case SDL_SCANCODE_SPACE: return KeyCode::Space;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return KeyCode::Return;
    case SDL_SCANCODE_ESCAPE: return KeyCode::Escape;
    case SDL_SCANCODE_AC_BACK: return KeyCode::Escape; // a phone's back button
    case SDL_SCANCODE_BACKSPACE: return KeyCode::Backspace;
    case SDL_SCANCODE_TAB: return KeyCode::Tab;
    case SDL_SCANCODE_DELETE: return KeyCode::Delete;
    case SDL_SCANCODE_INSERT: return KeyCode::Insert;
    case SDL_SCANCODE_HOME: return KeyCode::Home;
    case SDL_SCANCODE_END: return KeyCode::End;
    case SDL_SCANCODE_PAGEUP: return KeyCode::PageUp;
    case SDL_SCANCODE_PAGEDOWN: return KeyCode::PageDown;
    case SDL_SCANCODE_LEFT: return KeyCode::LeftArrow;
    case SDL_SCANCODE_RIGHT: return KeyCode::RightArrow;
    case SDL_SCANCODE_UP: return KeyCode::UpArrow;
    case SDL_SCANCODE_DOWN: return KeyCode::DownArrow;
    case SDL_SCANCODE_LSHIFT: return KeyCode::LeftShift;
    case SDL_SCANCODE_RSHIFT: return KeyCode::RightShift;
    case SDL_SCANCODE_LCTRL: return KeyCode::LeftControl;
    case SDL_SCANCODE_RCTRL: return KeyCode::RightControl;
    case SDL_SCANCODE_LALT: return KeyCode::LeftAlt;
    case SDL_SCANCODE_RALT: return KeyCode::RightAlt;
    case SDL_SCANCODE_MINUS: return KeyCode::Minus;
    case SDL_SCANCODE_EQUALS: return KeyCode::Equals;
    case SDL_SCANCODE_LEFTBRACKET: return KeyCode::LeftBracket;
    case SDL_SCANCODE_RIGHTBRACKET: return KeyCode::RightBracket;
    case SDL_SCANCODE_BACKSLASH: return KeyCode::Backslash;
    case SDL_SCANCODE_SEMICOLON: return KeyCode::Semicolon;
    case SDL_SCANCODE_APOSTROPHE: return KeyCode::Quote;
    case SDL_SCANCODE_COMMA: return KeyCode::Comma;
    case SDL_SCANCODE_PERIOD: return KeyCode::Period;
    case SDL_SCANCODE_SLASH: return KeyCode::Slash;
    case SDL_SCANCODE_GRAVE: return KeyCode::BackQuote;
    default: return KeyCode::None;
    }
}

// SDL numbers the middle button 2 and the right one 3, while the engine's order is left, right,
// middle. Other buttons give -1, which Handle drops.
int MouseButtonIndex(Uint8 b) {
    switch (b) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
    }
}

} // namespace

// The lower bound of 1 keeps ToScreen from dividing by zero when a size is reported as 0.
void SdlEventRouter::SetGeometry(glm::ivec2 windowPoints, glm::ivec2 drawablePixels) {
    _window = glm::max(windowPoints, glm::ivec2(1));
    _drawable = glm::max(drawablePixels, glm::ivec2(1));
}

// Scales window points to drawable pixels and flips y to a lower-left origin. With an 800x600
// window and a 1600x1200 drawable, (100, 50) becomes (200, 1100).
glm::vec2 SdlEventRouter::ToScreen(float x, float y) const {
    glm::vec2 scale = glm::vec2(_drawable) / glm::vec2(_window);
    return {x * scale.x, static_cast<float>(_drawable.y) - y * scale.y};
}

// Derived from both flags each time, so regaining focus while still minimised, or being restored
// without focus, leaves the runtime paused.
void SdlEventRouter::UpdatePause() { _runtime.Pause(!_focused || _minimised); }

void SdlEventRouter::Handle(const SDL_Event& e) {
    // The hook sees every event, but returning true swallows only mouse, key and text events.
    // Touch, window, lifecycle and quit events still go through, so pause state stays right.
    if (onRawEvent && onRawEvent(e)) {
        switch (e.type) {
        case SDL_MOUSEMOTION: case SDL_MOUSEBUTTONDOWN: case SDL_MOUSEBUTTONUP: case SDL_MOUSEWHEEL:
        case SDL_KEYDOWN: case SDL_KEYUP: case SDL_TEXTINPUT:
            return;
        default: break;
        }
    }
    switch (e.type) {
    case SDL_QUIT:
        // SDL can send both a window close and a quit for one closing; the flag lets the shutdown
        // run once.
        if (_closed) break;
        _closed = true;
        _runtime.Pause(true); // pause first: managers save on pause
        _runtime.Quit();
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        _minimised = true;
        UpdatePause();
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        _minimised = false;
        UpdatePause();
        break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            if (!_focused) break;
            _focused = false;
            Input::Queue(InputEvent::Focus());
            _runtime.Focus(false);
            UpdatePause();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (_focused) break;
            _focused = true;
            _runtime.Focus(true);
            UpdatePause();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            _minimised = true;
            UpdatePause();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            _minimised = false;
            UpdatePause();
            break;
        // Re-enters Handle with a quit event so that both ways of closing share one path,
        // including the raw hook.
        case SDL_WINDOWEVENT_CLOSE: {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            Handle(quit);
            break;
        }
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // Passes the drawable size from the last SetGeometry call, not the size carried by the
            // event, which is in window units.
            if (onResized) onResized(_drawable);
            break;
        default: break;
        }
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break; // touches arrive as touches
        Input::Queue(InputEvent::MouseMove(ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        int b = MouseButtonIndex(e.button.button);
        if (b < 0) break;
        Input::Queue(InputEvent::MouseButton(b, e.type == SDL_MOUSEBUTTONDOWN,
                                             ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y))));
        break;
    }
    case SDL_MOUSEWHEEL:
        if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
        Input::Queue(InputEvent::Wheel({e.wheel.preciseX, e.wheel.preciseY}));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Finger coordinates are fractions of the window with y down, so they scale straight to
        // pixels: (0.25, 0.25) on a 1600x1200 drawable gives (400, 900).
        glm::vec2 p(e.tfinger.x * static_cast<float>(_drawable.x), (1 - e.tfinger.y) * static_cast<float>(_drawable.y));
        int phase = e.type == SDL_FINGERDOWN ? static_cast<int>(TouchPhase::Began)
                    : e.type == SDL_FINGERUP ? static_cast<int>(TouchPhase::Ended)
                                             : static_cast<int>(TouchPhase::Moved);
        // Finger ids are only unique per touch device.
        int64_t id = (static_cast<int64_t>(e.tfinger.touchId) << 16) ^ static_cast<int64_t>(e.tfinger.fingerId);
        Input::Queue(InputEvent::TouchEvent(id, phase, p));
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        KeyCode key = FromScancode(e.key.keysym.scancode);
        bool down = e.type == SDL_KEYDOWN;
        if (key != KeyCode::None) Input::Queue(InputEvent::KeyEvent(key, down, e.key.repeat != 0));
        // Repeats are queued as input above but skipped here, so holding F11 toggles full screen
        // once.
        if (down && !e.key.repeat) {
            bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
            // Keypad Enter counts too, since it maps to Return. The shortcut keys have already
            // been queued, so the game receives them as well.
            if ((key == KeyCode::F11 || (key == KeyCode::Return && alt)) && onToggleFullScreen) onToggleFullScreen();
            if (key == KeyCode::F12 && onScreenshot) onScreenshot();
        }
        break;
    }
    case SDL_TEXTINPUT:
        Input::Queue(InputEvent::TextEvent(e.text.text));
        break;
    default: break;
    }
}

} // namespace engine
