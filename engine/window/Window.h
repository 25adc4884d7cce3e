#pragma once
// The platform window: where frames go and where the player's events come
// from. Back ends: SdlWindow (a desktop window, or SDL's offscreen driver
// for GL without a display) and HeadlessWindow (nothing at all).
#include "engine/window/WindowSettings.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace engine {

class SdlEventRouter;

class Window {
public:
    virtual ~Window() = default;

    /// Opens the best back end `settings.mode` allows: Windowed falls back to
    /// Offscreen, and Offscreen to Headless, with a warning saying why.
    static std::unique_ptr<Window> Open(const WindowSettings& settings);

    /// What it actually is (may be less than was asked for).
    virtual WindowMode Mode() const = 0;
    /// A current GL context exists for the renderer.
    virtual bool HasGraphics() const = 0;
    /// Size of the frame buffer in pixels (high-DPI pixels, not points).
    virtual glm::ivec2 DrawableSize() const = 0;
    /// Size of the window in points.
    virtual glm::ivec2 WindowSize() const = 0;
    /// Hands the platform's pending events to `router`.
    virtual void PumpEvents(SdlEventRouter& router) = 0;
    /// Shows the drawn frame (swaps buffers).
    virtual void Present() = 0;
    /// Dots per inch of the display the window is on (96 when unknown).
    virtual float Dpi() const { return 96; }
    /// Resizes the window (in points); the drawable follows at the next event pump.
    virtual void SetSize(glm::ivec2 points) = 0;
    virtual void SetFullScreen(bool fullScreen) = 0;
    virtual bool IsFullScreen() const = 0;
    /// Presents wait for the display's refresh.
    virtual bool HasVsync() const = 0;
    virtual void SetTitle(const std::string& title) = 0;
    /// Starts or stops platform text input (IME, on-screen keyboard).
    virtual void SetTextInput(bool active) = 0;
    /// "x11 + llvmpipe (LLVM 15) OpenGL 4.5 core", for the log.
    virtual std::string Description() const = 0;
    /// True when the GL renderer draws on the CPU (Mesa's llvmpipe and the
    /// like): the window then drops MSAA and the renderer its costly extras.
    virtual bool IsSoftwareRenderer() const { return false; }
};

} // namespace engine
