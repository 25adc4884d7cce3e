#pragma once
// Ties rendering to a runtime: in the Render phase it advances the particle
// effects (order -100, so effects run headless too) and, with graphics,
// draws every camera (order 0) into the current GL framebuffer of
// Screen::Width() x Screen::Height(); in the EndOfFrame phase (order 100)
// it drops the frame's debug lines and overlay quads.
//
// The window creates it after the GL context (RenderSystem(runtime, true));
// headless runs and tests without a context use RenderSystem(runtime, false).
#include "engine/render/GlRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/RenderStats.h"

#include <memory>

namespace engine {

class Runtime;

class RenderSystem {
public:
    /// With `graphics`, needs a current GL 3.3 core or ES 3.0 context; when
    /// the renderer cannot start there, it logs an error and runs without.
    /// `cheapShadowFilter`: see GlRenderer::SetCheapShadowFilter.
    RenderSystem(Runtime& runtime, bool graphics, bool cheapShadowFilter = false);
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    /// The live system of the current runtime, if any.
    static RenderSystem* Current();

    bool HasGraphics() const { return _renderer != nullptr; }
    /// Draws the scene now (the Render hook does this every frame).
    void RenderFrame();
    /// The colour of the frame buffer as last drawn (before the swap).
    bool ReadPixels(Image& out) const;
    /// Draws the scene now and reads it back: a picture of the current state.
    bool Capture(Image& out);
    const RenderStats& Stats() const;
    GlRenderer* Renderer() const { return _renderer.get(); }
    /// Skips drawing (particles still move): minimised windows.
    void SetDrawingEnabled(bool enabled) { _drawing = enabled; }

private:
    Runtime* _runtime;
    std::unique_ptr<GlRenderer> _renderer;
    int _hooks[3] = {0, 0, 0};
    bool _drawing = true;
    RenderSystem* _previous = nullptr;
};

} // namespace engine
