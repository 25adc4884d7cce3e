#pragma once
// The OpenGL 3.3 core / OpenGL ES 3.0 forward renderer. Needs a current GL
// context for its whole life (the window creates it after the context).
// Per camera: shadow map of the sun, opaque renderers, the skybox behind
// them, transparent renderers and particles far to near, debug lines; then
// the overlay quads over everything.
#include "engine/render/Image.h"
#include "engine/render/RenderStats.h"

#include <memory>

namespace engine {

class GlRenderer {
public:
    /// nullptr with an error when the context is unusable (too old, shaders
    /// fail). `cheapShadowFilter` as SetCheapShadowFilter, known before the
    /// programs are built so that they are built once.
    static std::unique_ptr<GlRenderer> Create(bool cheapShadowFilter = false);
    ~GlRenderer();

    /// Draws every enabled camera and the overlay into the bound framebuffer of
    /// `width` x `height` pixels.
    void RenderFrame(int width, int height);
    /// Reads the bound framebuffer's colour (call after RenderFrame, before the swap).
    bool ReadPixels(int width, int height, Image& out) const;

    const RenderStats& Stats() const { return _stats; }
    bool IsEs() const;
    /// Shadow map edge in texels (1024 default; 0 turns shadows off).
    void SetShadowMapSize(int texels);
    /// One shadow lookup per pixel instead of four (for software rasterizers);
    /// a change rebuilds the surface programs.
    void SetCheapShadowFilter(bool cheap);
    /// Share of the frame's width and height the cameras draw at (0.25..1;
    /// 1 default). Below 1 the scene goes into a smaller buffer that is
    /// stretched over the frame, and the overlay is drawn over it at full
    /// resolution (0.75 shades 56% of the pixels, plus the stretch). Ignored
    /// on a multisampled frame buffer.
    void SetRenderScale(float scale);
    float RenderScale() const;

    struct Impl;

private:
    GlRenderer() = default;
    std::unique_ptr<Impl> _impl;
    RenderStats _stats;
};

} // namespace engine
