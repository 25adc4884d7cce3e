#pragma once
// How the game's window opens. The app fills it from its command line.
#include <string>

namespace engine {

enum class WindowMode {
    /// A desktop window with a GL context; falls back to Offscreen, then
    /// Headless, when no display or GL can be had.
    Windowed,
    /// GL rendering with no display (SDL's offscreen driver over EGL):
    /// frames are drawn and can be captured, nothing is shown.
    Offscreen,
    /// No window and no GL: nothing is drawn; input comes from scripts.
    Headless,
};

struct WindowSettings {
    std::string title = "Ragdoll";
    /// Size in window points (pixels on ordinary displays).
    int width = 1280;
    int height = 720;
    WindowMode mode = WindowMode::Windowed;
    bool resizable = true;
    bool fullScreen = false;
    /// Sync presents to the display's refresh.
    bool vsync = true;
    /// Frames per second the pacer holds when vsync is off or not working;
    /// 0 runs as fast as possible.
    int frameCap = 60;
    /// Multisample anti-aliasing samples (0 off, 4 usual); dropped when
    /// unsupported and on a software rasterizer.
    int msaaSamples = 0;
    /// Ask for an OpenGL ES 3.0 context (the phone path) instead of 3.3 core.
    bool gles = false;
    /// Folder for F12 screenshots.
    std::string screenshotFolder = ".";
    /// Edge of the shadow map in texels (0 turns shadows off).
    int shadowMapSize = 2048;
    /// The edge used instead on a software rasterizer, which pays for every
    /// shadow texel it clears and fills (its filter is one lookup, not four).
    int softwareShadowMapSize = 1024;
    /// Share of the window's width and height the 3D scene is drawn at and
    /// then stretched over the window (the UI stays sharp, at full size).
    /// 0.75 shades 56% of the pixels but adds a stretch of the whole window
    /// and a wait for the scene between them: on llvmpipe with its cheap
    /// shaders that bought about 5% of its CPU time and no shorter frames on
    /// a loaded machine, so both default to 1 (phones and slow machines may
    /// want less; --render-scale).
    float renderScale = 1;
    float softwareRenderScale = 1;
};

} // namespace engine
