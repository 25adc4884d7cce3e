#pragma once
// No window and no GL: the game runs its frames and nothing is drawn. The
// drawable size is fixed (the settings' size) so cameras still project.
#include "engine/window/Window.h"

namespace engine {

class HeadlessWindow final : public Window {
public:
    explicit HeadlessWindow(glm::ivec2 size) : _size(glm::max(size, glm::ivec2(1))) {}
    WindowMode Mode() const override { return WindowMode::Headless; }
    bool HasGraphics() const override { return false; }
    glm::ivec2 DrawableSize() const override { return _size; }
    glm::ivec2 WindowSize() const override { return _size; }
    void PumpEvents(SdlEventRouter&) override {}
    void Present() override {}
    void SetSize(glm::ivec2 points) override { _size = glm::max(points, glm::ivec2(1)); }
    void SetFullScreen(bool) override {}
    bool IsFullScreen() const override { return false; }
    bool HasVsync() const override { return false; }
    void SetTitle(const std::string&) override {}
    void SetTextInput(bool) override {}
    std::string Description() const override { return "headless (no graphics)"; }

private:
    glm::ivec2 _size;
};

} // namespace engine
