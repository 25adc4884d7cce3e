// The window's platform events and the headless back end, without a display.
#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/window/SdlEventRouter.h"
#include "engine/window/WindowService.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// The braces zero the whole event, so only the fields set here carry meaning.
SDL_Event WindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

SDL_Event Key(SDL_Scancode code, bool down, Uint16 mod = 0) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    e.key.keysym.mod = mod;
    return e;
}

// Writes each application callback into the test's list, so that a test can check both which ones
// came and in what order. The log pointer must be set before the first event is handled.
struct Saver : Component {
    std::vector<std::string>* log = nullptr;
    void OnApplicationPause(bool paused) override { log->push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { log->push_back(focused ? "focus" : "blur"); }
    void OnApplicationQuit() override { log->push_back("quit"); }
};

struct Router : ::testing::Test {
    Runtime runtime;
    // Refers to the runtime, so it is declared after it and destroyed before it.
    SdlEventRouter router{runtime};
    std::vector<std::string> log;
    void SetUp() override {
        SceneObject::Create("Saver")->AddComponent<Saver>()->log = &log;
        router.SetGeometry({640, 360}, {1280, 720}); // a 2x high-DPI display
        Input::Attach(runtime);
    }
};

TEST_F(Router, FocusAndMinimisePauseTheGameAndResumeIt) {
    router.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_TRUE(runtime.IsPaused());
    router.Handle(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    router.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    // Focus and minimising are tracked apart: getting focus back is not enough while the window is
    // still minimised.
    EXPECT_TRUE(runtime.IsPaused()) << "still minimised";
    router.Handle(WindowEvent(SDL_WINDOWEVENT_RESTORED));
    EXPECT_FALSE(runtime.IsPaused());
    // Minimising an already paused game adds no second "pause", and "focus" is reported while the
    // game is still paused; "resume" waits for the restore.
    EXPECT_EQ(log, (std::vector<std::string>{"blur", "pause", "focus", "resume"}));
}

TEST_F(Router, ClosingPausesFirstThenQuitsOnce) {
    router.Handle(WindowEvent(SDL_WINDOWEVENT_CLOSE));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    router.Handle(quit);
    EXPECT_TRUE(runtime.IsQuitting());
    // The close event has already paused and quit the game, so the SDL_QUIT that follows must add
    // nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"pause", "quit"}));
}

TEST_F(Router, WindowKeysToggleFullScreenAndTakeScreenshots) {
    int toggles = 0, shots = 0;
    router.onToggleFullScreen = [&] { ++toggles; };
    router.onScreenshot = [&] { ++shots; };
    router.Handle(Key(SDL_SCANCODE_F11, true));
    router.Handle(Key(SDL_SCANCODE_F11, false));
    router.Handle(Key(SDL_SCANCODE_RETURN, true, KMOD_LALT));
    router.Handle(Key(SDL_SCANCODE_RETURN, true)); // Enter alone is just a key
    router.Handle(Key(SDL_SCANCODE_F12, true));
    // F11 counts on the press but not on the release, and Enter counts only with Alt held: one
    // toggle each.
    EXPECT_EQ(toggles, 2);
    EXPECT_EQ(shots, 1);
    // Input reports the handled events only once a frame has run. F11 went down and up before this
    // one, and its release is still seen.
    runtime.Tick(1.0 / 60);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::F12)); // game code sees them too
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::F11));
}

TEST_F(Router, PointerPositionsAreDrawablePixelsFromTheBottomLeft) {
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 100; // window points, from the top-left
    down.button.y = 60;
    router.Handle(down);
    SDL_Event synthetic = down; // SDL's copy of a touch must not press twice
    synthetic.button.which = SDL_TOUCH_MOUSEID;
    synthetic.button.x = 300;
    router.Handle(synthetic);
    runtime.Tick(1.0 / 60);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // Points are scaled by 2 and y is flipped: x is 100 * 2 = 200, and y is 720 - 60 * 2 = 600.
    // Had the synthetic press been taken, x would be 600.
    EXPECT_EQ(Input::MousePosition(), glm::vec2(200, 720 - 120));

    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 7;
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.25f;
    router.Handle(finger);
    runtime.Tick(1.0 / 60);
    ASSERT_EQ(Input::TouchCount(), 2);
    // Finger positions are fractions of the window: x is 0.25 * 1280 = 320, and y is 720 - 0.25 *
    // 720 = 540. The mouse button still held down is the other touch, at index 0.
    EXPECT_EQ(Input::GetTouch(1).position, glm::vec2(320, 540));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
}

TEST(HeadlessWindow, RunsFramesWithScriptedInputAndRefusesScreenshots) {
    Runtime runtime;
    WindowSettings settings;
    settings.mode = WindowMode::Headless;
    settings.width = 800;
    settings.height = 600;
    auto window = WindowService::Open(runtime, settings);
    EXPECT_EQ(window->Mode(), WindowMode::Headless);
    EXPECT_FALSE(window->HasGraphics());
    EXPECT_EQ(Screen::Width(), 800);
    InputScript script;
    script.PointerDown(3, {10, 20});
    script.Attach(runtime);
    bool pressed = false;
    for (int i = 0; i < 5; ++i) {
        runtime.Tick(1.0 / 60);
        // A press is reported only in the frame it happens, so the result is gathered over all
        // five ticks.
        pressed |= Input::GetMouseButtonDown(0);
    }
    EXPECT_TRUE(pressed);
    LogCapture log;
    EXPECT_FALSE(window->CaptureScreenshot("/tmp/never-written.png"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "headless"));
    window->RequestScreenshot("/tmp/never-written.png");
    runtime.Tick(1.0 / 60);
    // RequestScreenshot returns nothing, so the refusal can only be seen in the log, after the
    // Tick that would have written the file.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "never-written.png"));
}

} // namespace
