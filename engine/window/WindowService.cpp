/*
 * Ties a window, its rendering and its input to a runtime through frame hooks. The input hook
 * pumps events through the router and then copies the window's state to Screen; the end-of-frame
 * hook draws the overlay, saves queued screenshots and presents. RequestScreenshot only queues a
 * name for that hook, while CaptureScreenshot captures and writes at once. Hooks and callbacks
 * capture this, so the destructor unhooks them before the window goes.
 */
#include "engine/window/WindowService.h"

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"

#include <algorithm>
#include <filesystem>

namespace engine {

std::unique_ptr<WindowService> WindowService::Open(Runtime& runtime, const WindowSettings& settings) {
    return std::unique_ptr<WindowService>(new WindowService(runtime, settings));
}

WindowService::WindowService(Runtime& runtime, const WindowSettings& settings)
    : _runtime(runtime), _settings(settings), _window(Window::Open(settings)), _router(runtime) {
    Log::Info("Window: " + _window->Description());
    bool software = _window->IsSoftwareRenderer();
    _render = std::make_unique<RenderSystem>(runtime, _window->HasGraphics(), software);
    if (GlRenderer* renderer = _render->Renderer()) {
        // The smaller edge wins on a software rasterizer: the defaults 2048 and 1024 give 1024,
        // while a setting of 0, shadows off, stays 0.
        renderer->SetShadowMapSize(software ? std::min(settings.shadowMapSize, settings.softwareShadowMapSize) : settings.shadowMapSize);
        renderer->SetRenderScale(software ? std::min(settings.renderScale, settings.softwareRenderScale) : settings.renderScale);
    }
    // Vsync paces a real window; everything else holds the cap.
    _pacer.SetFrameRate(_window->HasVsync() ? 0 : settings.frameCap);

    // Screen is filled here as well as in the input hook, so that code running before the first
    // frame finds real values.
    glm::ivec2 size = _window->DrawableSize();
    Screen::SetSize(size.x, size.y);
    // Pixels per window point: a drawable 2560 wide on a window of 1280 points gives 2.
    Screen::SetPixelScale(static_cast<float>(size.x) / static_cast<float>(_window->WindowSize().x));
    Screen::SetFullScreenState(_window->IsFullScreen());
    Screen::SetDpi(_window->Dpi());

    _router.SetGeometry(_window->WindowSize(), size);
    _router.onToggleFullScreen = [this] { ToggleFullScreen(); };
    _router.onScreenshot = [this] { RequestScreenshot(NextScreenshotName()); };
    Input::SetTextInputHandler([this](bool active) { _window->SetTextInput(active); });

    _hooks.push_back(runtime.AddHook(Phase::Input, [this] {
        _window->PumpEvents(_router);
        // Read after the pump, as its events may have resized or minimised the window.
        glm::ivec2 s = _window->DrawableSize();
        Screen::SetSize(s.x, s.y);
        Screen::SetPixelScale(static_cast<float>(s.x) / static_cast<float>(_window->WindowSize().x));
        Screen::SetFullScreenState(_window->IsFullScreen());
        _render->SetDrawingEnabled(!_router.IsMinimised());
    }, -100));
    _hooks.push_back(Input::Attach(runtime));
    _hooks.push_back(runtime.AddHook(Phase::EndOfFrame, [this] { EndOfFrame(); }, 200));
}

WindowService::~WindowService() {
    // The ids belong to the runtime that issued them, so _runtime is used only if it is still the
    // current one; otherwise the reference may be dangling.
    if (Runtime::Exists() && &Runtime::Current() == &_runtime)
        for (int id : _hooks) _runtime.RemoveHook(id);
    Input::SetTextInputHandler(nullptr);
    _render.reset(); // GL objects go while the context is still current
    _window.reset();
}

double WindowService::WaitForNextFrame() { return _pacer.WaitForNextFrame(); }

void WindowService::ToggleFullScreen() {
    _window->SetFullScreen(!_window->IsFullScreen());
    // Asks the window instead of assuming success, since the change can be refused and an
    // offscreen window ignores it.
    Screen::SetFullScreenState(_window->IsFullScreen());
}

void WindowService::RequestScreenshot(std::string file) { _pending.push_back(std::move(file)); }

std::string WindowService::NextScreenshotName() {
    namespace fs = std::filesystem;
    std::string name;
    std::error_code ec;
    fs::create_directories(_settings.screenshotFolder, ec); // a failure shows when the file is written
    do {
        // The counter rises on each try, so two requests in one frame get different names although
        // neither file exists yet. With screenshot-1.png and screenshot-2.png on disk, the first
        // name is screenshot-3.png.
        name = (fs::path(_settings.screenshotFolder) / ("screenshot-" + std::to_string(++_shotNumber) + ".png")).string();
    } while (fs::exists(name));
    return name;
}

void WindowService::EndOfFrame() {
    if (_overlay && _render->HasGraphics()) _overlay();
    if (!_pending.empty()) {
        Image frame;
        // One read serves every queued file. It comes before Present, as a swap can leave the back
        // buffer undefined.
        bool ok = _render->ReadPixels(frame);
        // The exchange empties the queue first, so a request that fails is not tried again next
        // frame.
        for (const std::string& file : std::exchange(_pending, {})) {
            if (!ok) {
                Log::Error("Can't take the screenshot " + file + ": nothing is drawn in this mode");
                continue;
            }
            if (frame.SavePng(file)) {
                Log::Info("Screenshot written to " + file);
                _written.push_back(file);
            }
        }
    }
    if (!_router.IsMinimised()) _window->Present();
}

bool WindowService::CaptureFrame(Image& out) {
    if (!_render->HasGraphics()) {
        Log::Error("Can't capture a frame: the game runs headless, nothing is drawn");
        return false;
    }
    return _render->Capture(out);
}

bool WindowService::CaptureScreenshot(const std::string& file) {
    Image frame;
    if (!CaptureFrame(frame)) return false;
    if (!frame.SavePng(file)) return false;
    // Recorded only after a successful save, so Screenshots() lists no file that failed.
    _written.push_back(file);
    return true;
}

} // namespace engine
