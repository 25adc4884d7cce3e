// Opens the demo screen (data/Resources/Screens/UiDemo.json) in a window:
// the mouse and keyboard work every widget; close the window to quit.
//
//   ui_demo                                  an interactive window
//   ui_demo --frames 90 --screenshot a.png   a fixed run, picture of the last frame
//   ui_demo --autoplay ...                   scripted taps and typing first
//   ui_demo --safe-area 60,40,50,30          phone-like insets: left, right, top, bottom
#include "UiDemoWiring.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/input/InputScript.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/window/WindowService.h"

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace engine;

namespace {
// Opens a window, instantiates the demo screen, wires it with UiDemoWiring and ticks the runtime
// until the window closes or a given number of frames has run. Options are parsed first, and
// safe-area insets are set before the screen is built. Autoplay needs one tick of layout before it
// can aim its taps at widgets. At the end the widgets' state is printed, so a scripted run can be
// judged from its output.
glm::vec2 CentreOf(Component* c) { return c->GetComponent<RectTransform>()->GetWorldRect().Center(); }
} // namespace

int main(int argc, char** argv) {
    // Negative means no limit: the loop then runs until the runtime quits.
    long long frames = -1;
    std::string screenshot;
    bool autoplay = false;
    float insets[4] = {0, 0, 0, 0};
    // Set only when all four numbers parse; otherwise the insets are not applied.
    bool safeArea = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // A value option given last, without its value, matches no branch and ends in the usage
        // text. Text that is not a number reads as 0, and the loop then runs no frames.
        if (a == "--frames" && i + 1 < argc) frames = std::atoll(argv[++i]);
        else if (a == "--screenshot" && i + 1 < argc) screenshot = argv[++i];
        else if (a == "--autoplay") autoplay = true;
        else if (a == "--safe-area" && i + 1 < argc)
            safeArea = std::sscanf(argv[++i], "%f,%f,%f,%f", &insets[0], &insets[1], &insets[2], &insets[3]) == 4;
        else {
            std::fprintf(stderr, "usage: ui_demo [--frames N] [--screenshot FILE] [--autoplay] [--safe-area L,R,T,B]\n");
            return 2;
        }
    }

    Runtime runtime;
    WindowSettings settings;
    settings.title = "UI demo";
    // A fixed run need not wait for the display.
    if (frames >= 0) settings.vsync = false;
    auto window = WindowService::Open(runtime, settings);
    if (safeArea) SafeArea::SetInsets(insets[0], insets[1], insets[2], insets[3]);

    auto* camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->_clearFlags = CameraClearFlags::SolidColor;
    camera->_backgroundColor = Color(0.05f, 0.06f, 0.08f, 1);

    auto templ = Resources::LoadTemplate("Screens/UiDemo");
    SceneObject* root = templ ? Instantiate(*templ) : nullptr;
    UiDemoWiring demo;
    // Wire is reached only with a root, so a template that failed to load and one lacking a widget
    // end in the same error.
    if (!root || !demo.Wire(root)) {
        Log::Error("The demo screen Screens/UiDemo is missing or incomplete");
        return 1;
    }
    runtime.Tick(1.0 / 60); // lay out once so the script can aim at widgets

    InputScript script;
    if (autoplay) {
        glm::vec2 button = CentreOf(demo.clickButton), toggle = CentreOf(demo.soundLabel), field = CentreOf(demo.name),
                  dropdown = CentreOf(demo.difficulty);
        script.PointerDown(5, button).PointerUp(7, button).PointerDown(10, button).PointerUp(12, button);
        script.PointerDown(15, toggle).PointerUp(17, toggle);
        script.PointerDown(20, field).PointerUp(22, field);
        // One letter per frame from frame 25, after the tap on frames 20 to 22 has focused the
        // field.
        long long f = 25;
        for (const char* c : {"A", "d", "a"}) script.Text(f++, c);
        script.PointerMove(40, button);
        // Nothing closes the list afterwards, so a picture of a later frame shows it open.
        script.PointerDown(45, dropdown).PointerUp(47, dropdown);
        script.Attach(runtime);
    }

    for (long long n = 0; !runtime.IsQuitting() && (frames < 0 || n < frames); ++n) {
        // Asked for before the tick that draws the last frame: with --frames 90 that is at n = 89.
        // Without --frames the limit is -1, which n + 1 never equals, so no picture is taken.
        if (!screenshot.empty() && n + 1 == frames) window->RequestScreenshot(screenshot);
        // A fixed run steps exactly 1/60 second per frame, so its timing does not depend on the
        // machine's speed; an interactive one takes its step from the window.
        runtime.Tick(frames < 0 ? window->WaitForNextFrame() : 1.0 / 60);
    }
    script.Detach();
    // Reads the option through GetValue, as demo.chosen is still empty if nobody changed the
    // drop-down.
    std::printf("clicks %d, sound %s, name \"%s\", difficulty \"%s\"\n", demo.clicks, demo.sound->IsOn() ? "on" : "off",
                demo.name->GetText().c_str(), demo.difficulty->GetOptions()[demo.difficulty->GetValue()].text.c_str());
    return 0;
}
