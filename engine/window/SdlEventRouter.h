#pragma once
// Turns SDL events into what the engine understands: pointer, touch, key and
// text events for Input (in drawable pixels, origin bottom-left), and the
// application notifications of the runtime:
//   focus lost or minimised  -> Runtime::Focus(false), Runtime::Pause(true)
//   focus back and restored  -> Runtime::Focus(true), Runtime::Pause(false)
//   window closed / quit     -> Runtime::Pause(true), then Runtime::Quit()
// plus the window's own keys: F11 or Alt+Enter toggles full screen, F12
// takes a screenshot. It needs no window, so tests drive it with made-up events.
#include <glm/glm.hpp>

#include <functional>

union SDL_Event;

namespace engine {

class Runtime;

class SdlEventRouter {
public:
    explicit SdlEventRouter(Runtime& runtime) : _runtime(runtime) {}

    /// Window size in points and frame buffer size in pixels, for mapping positions.
    void SetGeometry(glm::ivec2 windowPoints, glm::ivec2 drawablePixels);
    void Handle(const SDL_Event& event);

    /// Sees every platform event first (a developer overlay); returning
    /// true keeps a pointer, wheel, key or text event from the game.
    std::function<bool(const SDL_Event&)> onRawEvent;
    std::function<void()> onToggleFullScreen;
    std::function<void()> onScreenshot;
    /// Called after a size change, with the new drawable size.
    std::function<void(glm::ivec2)> onResized;

    bool IsMinimised() const { return _minimised; }
    bool HasFocus() const { return _focused; }
    /// Window points to drawable pixels, y flipped to grow upwards.
    glm::vec2 ToScreen(float x, float y) const;

private:
    void UpdatePause();
    Runtime& _runtime;
    glm::ivec2 _window{1280, 720};
    glm::ivec2 _drawable{1280, 720};
    bool _focused = true;
    bool _minimised = false;
    bool _closed = false;
};

} // namespace engine
