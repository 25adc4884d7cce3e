/*
 * Opens an SDL window with a GL context, answers queries about it, and picks the back end for
 * Window::Open. Window::Open tries a desktop window, then the offscreen driver, then a
 * HeadlessWindow, so a failure in SDL still leaves the game with a window object. Create starts
 * the video subsystem, then makes the window and the context, and stores each in the object so
 * that the destructor can undo a half-finished start. The other methods pass the stored window
 * straight to SDL and so rely on Create having succeeded.
 */
#include "engine/window/SdlWindow.h"

#include "engine/log/Log.h"
#include "engine/window/HeadlessWindow.h"
#include "engine/window/LeakCheckSupport.h"
#include "engine/window/SdlEventRouter.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <cstring>

namespace engine {
namespace {

bool InitVideo(bool offscreen, std::string& error) {
    // Respect an explicit SDL_VIDEODRIVER for windows; offscreen always uses its own driver.
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    int rc = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    // SDL picks the driver during the init, so the hint can go at once, whether or not that
    // worked. Left set, it would force the offscreen driver on a later windowed Create.
    if (offscreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (rc != 0) {
        error = std::string("SDL video: ") + SDL_GetError();
        return false;
    }
    return true;
}

void SetContextAttributes(const WindowSettings& s, int samples) {
    // SDL keeps these attributes globally and reads them when a window and context are made, so
    // the reset clears what an earlier call left behind.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, s.gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, s.gles ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
}

// Looks for a part of the string, as drivers add details: "llvmpipe (LLVM 15)" counts as software.
// A null string, which glGetString returns on failure, counts as hardware.
bool IsSoftwareRasterizer(const char* renderer) {
    if (!renderer) return false;
    for (const char* name : {"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer", "swrast"})
        if (std::strstr(renderer, name)) return true;
    return false;
}

} // namespace

std::unique_ptr<SdlWindow> SdlWindow::Create(const WindowSettings& s, bool offscreen, std::string& error) {
    if (!InitVideo(offscreen, error)) return nullptr;
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    // Set before anything below can fail, so that the destructor balances the subsystem init on an
    // early return too.
    w->_videoInitialised = true;
    w->_offscreen = offscreen;
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (s.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (s.fullScreen && !offscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (offscreen) flags |= SDL_WINDOW_HIDDEN;
    // Leaves both a window and a context or neither. The sample count is part of the window's
    // pixel format, so another count takes a new window, not just a new context.
    auto open = [&](int samples, SDL_Window*& window, SDL_GLContext& context) {
        SetContextAttributes(s, samples);
        window = SDL_CreateWindow(s.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(1, s.width),
                                  std::max(1, s.height), flags);
        context = window ? SDL_GL_CreateContext(window) : nullptr;
        if (window && !context) {
            SDL_DestroyWindow(window);
            window = nullptr;
        }
        return context != nullptr;
    };
    // A plain context first: a CPU rasterizer keeps it, as multisampling
    // there multiplies the fill that is most of its frame; a GPU gets a
    // multisampled one in its place when it can make one.
    int samplesUsed = 0;
    if (open(0, w->_window, w->_context) && s.msaaSamples > 0) {
        SDL_GL_MakeCurrent(w->_window, w->_context);
        if (IsSoftwareRasterizer(reinterpret_cast<const char*>(glGetString(GL_RENDERER)))) {
            Log::Info("Window: a software rasterizer, multisampling off");
        } else {
            SDL_Window* window = nullptr;
            SDL_GLContext context = nullptr;
            // The new pair goes into locals, so when multisampling can't be had the plain pair in
            // w is kept untouched.
            if (open(s.msaaSamples, window, context)) {
                // Unbind first, then delete the old context before the window it was made for.
                SDL_GL_MakeCurrent(w->_window, nullptr);
                SDL_GL_DeleteContext(w->_context);
                SDL_DestroyWindow(w->_window);
                w->_window = window;
                w->_context = context;
                samplesUsed = s.msaaSamples;
            }
        }
    }
    if (!w->_window || !w->_context) {
        error = std::string("SDL window or GL context: ") + SDL_GetError();
        return nullptr; // the destructor closes the video subsystem
    }
    // Creating or unbinding contexts above may have left another one current, or none. The GL and
    // swap interval calls below act on the current context, so bind the chosen pair here.
    SDL_GL_MakeCurrent(w->_window, w->_context);
    KeepLoadedLibrariesForLeakCheck();
    if (samplesUsed > 0) glEnable(GL_MULTISAMPLE);
    w->_vsync = false;
    // An interval of -1 asks for adaptive vsync, which shows a late frame at once; where that is
    // refused, 1 asks for the ordinary kind. _vsync is true only if one was accepted, and
    // WindowService then drops its frame cap.
    if (s.vsync && !offscreen) w->_vsync = SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
    if (!w->_vsync) SDL_GL_SetSwapInterval(0);
    // SDL can start with text input already on; keep it off until SetTextInput asks for it.
    SDL_StopTextInput();
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    w->_software = IsSoftwareRasterizer(renderer);
    // Building a std::string from a null pointer is undefined, hence the "?" for each part that
    // may be missing.
    w->_description = std::string(SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "?") + ", " +
                      (renderer ? renderer : "?") + ", " + (version ? version : "?") + (w->_vsync ? ", vsync" : "");
    return w;
}

SdlWindow::~SdlWindow() {
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    if (_videoInitialised) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

glm::ivec2 SdlWindow::DrawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    return {std::max(1, w), std::max(1, h)};
}

glm::ivec2 SdlWindow::WindowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    // At least 1 each way, because WindowService divides the drawable width by this width.
    return {std::max(1, w), std::max(1, h)};
}

void SdlWindow::PumpEvents(SdlEventRouter& router) {
    // The router maps positions with these sizes, so refresh them before it sees this batch of
    // events.
    router.SetGeometry(WindowSize(), DrawableSize());
    SDL_Event e;
    while (SDL_PollEvent(&e)) router.Handle(e);
}

void SdlWindow::Present() { SDL_GL_SwapWindow(_window); }

float SdlWindow::Dpi() const {
    float dpi = 0;
    int display = SDL_GetWindowDisplayIndex(_window);
    // A negative display index, a failed query and a DPI of zero all end in the default of 96.
    if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0 || dpi <= 0) return 96;
    return dpi;
}

void SdlWindow::SetSize(glm::ivec2 points) { SDL_SetWindowSize(_window, std::max(1, points.x), std::max(1, points.y)); }

void SdlWindow::SetFullScreen(bool f) {
    if (_offscreen) return;
    if (SDL_SetWindowFullscreen(_window, f ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::Warning(std::string("Can't change full screen: ") + SDL_GetError());
}

// SDL_WINDOW_FULLSCREEN_DESKTOP includes the SDL_WINDOW_FULLSCREEN bit, so this is true for either
// kind of full screen.
bool SdlWindow::IsFullScreen() const { return (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

void SdlWindow::SetTitle(const std::string& title) { SDL_SetWindowTitle(_window, title.c_str()); }

void SdlWindow::SetTextInput(bool active) {
    if (active) SDL_StartTextInput();
    else SDL_StopTextInput();
}

std::unique_ptr<Window> Window::Open(const WindowSettings& settings) {
    std::string error;
    if (settings.mode == WindowMode::Windowed) {
        if (auto w = SdlWindow::Create(settings, false, error)) return w;
        Log::Warning("No window (" + error + "); drawing offscreen instead");
    }
    // Reached in Offscreen mode and after a failed Windowed attempt. That attempt has already
    // given up its hold on the video subsystem, so Create can start it again with the other
    // driver.
    if (settings.mode != WindowMode::Headless) {
        if (auto w = SdlWindow::Create(settings, true, error)) return w;
        Log::Warning("No offscreen GL (" + error + "); running headless, nothing is drawn");
    }
    return std::make_unique<HeadlessWindow>(glm::ivec2(settings.width, settings.height));
}

} // namespace engine
