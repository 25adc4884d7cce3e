#pragma once
// An SDL2 window with an OpenGL 3.3 core (or ES 3.0) context made current
// through libepoxy. Offscreen mode uses SDL's offscreen video driver (EGL),
// so GL works on machines without a display.
#include "engine/window/Window.h"

#include <memory>

struct SDL_Window;

namespace engine {

class SdlWindow final : public Window {
public:
    /// nullptr (with the reason in `error`) when SDL, the window or the context fails.
    static std::unique_ptr<SdlWindow> Create(const WindowSettings& settings, bool offscreen, std::string& error);
    ~SdlWindow() override;

    WindowMode Mode() const override { return _offscreen ? WindowMode::Offscreen : WindowMode::Windowed; }
    bool HasGraphics() const override { return true; }
    glm::ivec2 DrawableSize() const override;
    glm::ivec2 WindowSize() const override;
    void PumpEvents(SdlEventRouter& router) override;
    void Present() override;
    float Dpi() const override;
    void SetSize(glm::ivec2 points) override;
    void SetFullScreen(bool fullScreen) override;
    bool IsFullScreen() const override;
    bool HasVsync() const override { return _vsync; }
    void SetTitle(const std::string& title) override;
    void SetTextInput(bool active) override;
    std::string Description() const override { return _description; }
    bool IsSoftwareRenderer() const override { return _software; }

    SDL_Window* Handle() const { return _window; }

private:
    SdlWindow() = default;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _offscreen = false;
    bool _vsync = false;
    bool _software = false;
    bool _videoInitialised = false;
    std::string _description;
};

} // namespace engine
