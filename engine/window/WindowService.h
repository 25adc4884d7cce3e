#pragma once
// The game's window on a runtime: opens the window (or its offscreen or
// headless stand-in), starts input and rendering, and joins them to the
// frame phases:
//   Input phase, order -100  pump platform events (Input, pause/focus/quit)
//   Input phase, order 0     Input::Update
//   Render phase             particles, then drawing (RenderSystem)
//   EndOfFrame, order 200    pending screenshots, then present
//
//   engine::Runtime runtime;
//   auto window = engine::WindowService::Open(runtime, settings);
//   while (!runtime.IsQuitting()) runtime.Tick(window->WaitForNextFrame());
//
// A fixed-length run (--frames N --screenshot FILE):
//   for (int i = 0; i < n && !runtime.IsQuitting(); ++i) runtime.Tick(1.0 / 60);
//   window->CaptureScreenshot(file);
// Create it after the Runtime and drop it before the Runtime goes.
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/window/FramePacer.h"
#include "engine/window/SdlEventRouter.h"
#include "engine/window/Window.h"
#include "engine/window/WindowSettings.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Runtime;

class WindowService {
public:
    static std::unique_ptr<WindowService> Open(Runtime& runtime, const WindowSettings& settings);
    ~WindowService();
    WindowService(const WindowService&) = delete;
    WindowService& operator=(const WindowService&) = delete;

    Window& GetWindow() { return *_window; }
    RenderSystem& GetRenderSystem() { return *_render; }
    SdlEventRouter& GetEventRouter() { return _router; }
    /// What was opened (may be less than asked: no display gives Offscreen or Headless).
    WindowMode Mode() const { return _window->Mode(); }
    bool HasGraphics() const { return _render->HasGraphics(); }

    /// Paces the loop (vsync, else the frame cap) and returns the real
    /// seconds the last frame took, for Runtime::Tick.
    double WaitForNextFrame();
    FramePacer& Pacer() { return _pacer; }

    /// Drawn over every frame after the scene and before screenshots and
    /// present (a developer overlay); nullptr removes it.
    void SetOverlay(std::function<void()> draw) { _overlay = std::move(draw); }

    void ToggleFullScreen();
    /// Writes the frame drawn at the end of the current (or next) frame to `file`.
    void RequestScreenshot(std::string file);
    /// Draws the scene as it is now and writes it to `file` (PNG). False, with
    /// an error, headless or when the file can't be written.
    bool CaptureScreenshot(const std::string& file);
    /// Draws the scene as it is now into `out`.
    bool CaptureFrame(Image& out);
    /// Files written by screenshots so far.
    const std::vector<std::string>& Screenshots() const { return _written; }

private:
    WindowService(Runtime& runtime, const WindowSettings& settings);
    void EndOfFrame();
    std::string NextScreenshotName();

    Runtime& _runtime;
    WindowSettings _settings;
    std::unique_ptr<Window> _window;
    std::unique_ptr<RenderSystem> _render;
    SdlEventRouter _router;
    FramePacer _pacer;
    std::vector<std::string> _pending;
    std::vector<std::string> _written;
    std::vector<int> _hooks;
    std::function<void()> _overlay;
    int _shotNumber = 0;
};

} // namespace engine
