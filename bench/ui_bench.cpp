// Laying out and drawing a screen of 200 widgets per frame: the layout
// rebuild, the canvas pass, the draw list, a whole headless frame, and GL
// drawing when a display is there (DISPLAY set; software GL under Xvfb).
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

// 40 rows of five widgets: a sliced button with a label, a toggle, a filled
// bar and a value text, in vertical and horizontal layout groups.
struct Screen200 {
    RectTransform* root = nullptr;
    RectTransform* list = nullptr;
    // Runs parallel to bars: index i is row i in both, which Animate relies on.
    std::vector<Text*> values;
    std::vector<UiImage*> bars;
    // Reported as a counter; the constructor brings it to 40 * 5 = 200.
    int widgets = 0;

    Screen200() {
        // Matches the reference resolution given to the scaler below, so the canvas scale is 1 and
        // the sizes here are pixels.
        Screen::SetSize(1280, 720);
        root = RectTransform::Create("Screen");
        root->GetSceneObject()->AddComponent<Canvas>();
        auto* scaler = root->GetSceneObject()->AddComponent<CanvasScaler>();
        scaler->_uiScaleMode = CanvasScaleMode::ScaleWithScreenSize;
        scaler->_referenceResolution = {1280, 720};
        root->GetSceneObject()->AddComponent<GraphicRaycaster>();
        list = RectTransform::Create("List", root);
        list->Stretch();
        auto* column = list->GetSceneObject()->AddComponent<VerticalLayoutGroup>();
        // 40 rows have 39 gaps of 1, which leaves 681 of the 720 units for the rows, about 17
        // each.
        column->SetSpacing(1);
        column->SetChildForceExpand(true, true);
        // Loaded once and shared by all 40 buttons.
        auto button = Sprite::Load("Sprites/button.png", {14, 14, 14, 14});
        for (int i = 0; i < 40; ++i) {
            RectTransform* row = RectTransform::Create("Row" + std::to_string(i), list);
            auto* h = row->GetSceneObject()->AddComponent<HorizontalLayoutGroup>();
            h->SetSpacing(8);
            // Without forced width the children keep their preferred widths: 200 + 16 + 400 + 120
            // and three gaps of 8 make 760, which fits into 1280.
            h->SetChildForceExpand(false, true);
            auto* b = RectTransform::Create("Button", row);
            auto* bi = b->GetSceneObject()->AddComponent<UiImage>();
            bi->SetSprite(button);
            bi->SetType(ImageType::Sliced);
            b->GetSceneObject()->AddComponent<Button>();
            b->GetSceneObject()->AddComponent<LayoutElement>()->SetPreferredWidth(200);
            // A child of the button and not of the row, so the row's layout group does not place
            // it; Stretch fits it to the button instead.
            auto* label = RectTransform::Create("Label", b);
            label->Stretch();
            label->GetSceneObject()->AddComponent<Text>()->SetText("Button " + std::to_string(i));
            auto* t = RectTransform::Create("Toggle", row);
            t->GetSceneObject()->AddComponent<UiImage>();
            t->GetSceneObject()->AddComponent<Toggle>();
            t->GetSceneObject()->AddComponent<LayoutElement>()->SetPreferredWidth(16);
            auto* bar = RectTransform::Create("Bar", row);
            auto* fill = bar->GetSceneObject()->AddComponent<UiImage>();
            // The fill amount that Animate changes applies to this image type.
            fill->SetType(ImageType::Filled);
            fill->SetFillMethod(FillMethod::Horizontal);
            bar->GetSceneObject()->AddComponent<LayoutElement>()->SetPreferredWidth(400);
            bars.push_back(fill);
            auto* value = RectTransform::Create("Value", row);
            auto* text = value->GetSceneObject()->AddComponent<Text>();
            text->SetFontSize(12);
            value->GetSceneObject()->AddComponent<LayoutElement>()->SetPreferredWidth(120);
            values.push_back(text);
            widgets += 5; // button (with its label), toggle, bar, value text, row
        }
        // The result is dropped: building once here keeps the work of the first build out of the
        // timed loops.
        UiSystem::BuildDrawList();
    }
    // What a live screen does each frame: a few values change.
    void Animate(int frame) {
        for (size_t i = 0; i < values.size(); ++i) {
            // Every bar changes every frame and wraps after 100: frame 90 in row 15 gives 105 %
            // 100 = 5, a fill of 0.05.
            bars[i]->SetFillAmount(static_cast<float>((frame + i) % 100) / 100.0f);
            // One row in eight gets a new text, five per frame: frame 3 changes rows 3, 11, 19, 27
            // and 35, and row 11 then shows 3 * 7 + 11 = 32.
            if (i % 8 == static_cast<size_t>(frame % 8)) values[i]->SetText(std::to_string(frame * 7 + i));
        }
    }
};

void BM_LayoutRebuild(benchmark::State& state) {
    // Declared before the screen so that the runtime is there when the screen's objects are made;
    // the screen itself holds only plain pointers and frees nothing.
    Runtime runtime;
    Screen200 screen;
    // The rebuild is forced, so it is done in full although nothing has changed since the last
    // iteration.
    for (auto _ : state) LayoutRebuilder::ForceRebuildLayoutImmediate(screen.list);
    state.counters["widgets"] = screen.widgets;
}
BENCHMARK(BM_LayoutRebuild)->Unit(benchmark::kMicrosecond);

void BM_CanvasPass(benchmark::State& state) {
    Runtime runtime;
    Screen200 screen;
    // Nothing is animated here, so this is the cost of a pass over a screen at rest.
    for (auto _ : state) UiSystem::UpdateCanvases();
    state.counters["widgets"] = screen.widgets;
}
BENCHMARK(BM_CanvasPass)->Unit(benchmark::kMicrosecond);

void BM_DrawListStatic(benchmark::State& state) {
    Runtime runtime;
    Screen200 screen;
    size_t triangles = 0, batches = 0;
    for (auto _ : state) {
        // The screen is left unchanged between builds; the animated run below shows what changing
        // values add.
        const UiDrawList& list = UiSystem::BuildDrawList();
        triangles = list.TriangleCount();
        batches = list.batches.size();
    }
    state.counters["triangles"] = static_cast<double>(triangles);
    state.counters["batches"] = static_cast<double>(batches);
}
BENCHMARK(BM_DrawListStatic)->Unit(benchmark::kMicrosecond);

void BM_DrawListAnimated(benchmark::State& state) {
    Runtime runtime;
    Screen200 screen;
    int frame = 0;
    for (auto _ : state) {
        // Inside the timed loop, so the cost of setting the fills and texts is part of the figure.
        screen.Animate(++frame);
        benchmark::DoNotOptimize(UiSystem::BuildDrawList().vertices.data());
    }
}
BENCHMARK(BM_DrawListAnimated)->Unit(benchmark::kMicrosecond);

// Layout of everything (a resize), then the draw list: the worst ordinary frame.
void BM_RelayoutAndDrawList(benchmark::State& state) {
    Runtime runtime;
    Screen200 screen;
    int frame = 0;
    for (auto _ : state) {
        screen.Animate(++frame);
        // The only step that BM_DrawListAnimated does not have, so the difference between the two
        // is the cost of the relayout.
        LayoutRebuilder::MarkLayoutForRebuild(screen.list);
        benchmark::DoNotOptimize(UiSystem::BuildDrawList().vertices.data());
    }
}
BENCHMARK(BM_RelayoutAndDrawList)->Unit(benchmark::kMicrosecond);

void BM_HeadlessFrame(benchmark::State& state) {
    Runtime runtime;
    Screen200 screen;
    int frame = 0;
    for (auto _ : state) {
        screen.Animate(++frame);
        // Goes through the whole runtime instead of calling the UI system directly, with no window
        // opened.
        runtime.Tick(1.0 / 60.0);
    }
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);

// The render step with GL drawing, finished on the GPU (glFinish), on the display in DISPLAY.
void BM_GlFrame(benchmark::State& state) {
    const char* display = std::getenv("DISPLAY");
    // An empty DISPLAY counts as none; the benchmark is then skipped with a message and the others
    // still run.
    if (!display || !*display) {
        state.SkipWithError("no DISPLAY: start Xvfb and set DISPLAY to measure GL drawing");
        return;
    }
    // The last 0 keeps a value the user has already set. It is done before SDL starts video, so
    // that the GL driver sees it when it loads.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    // SDL reads these attributes when the window and context are created, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_Window* window = SDL_CreateWindow("ui_bench", 0, 0, 1280, 720, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    // Without a window there is no context either, so the one test below covers both failures.
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        state.SkipWithError("no GL 3.3 context");
        // The window may exist even though the context failed, so it is released here before video
        // is shut down.
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return;
    }
    SDL_GL_MakeCurrent(window, context);
    {
        // The inner block ends the lives of the runtime and the screen before the context is
        // deleted below.
        Runtime runtime;
        Screen200 screen;
        int frame = 0;
        for (auto _ : state) {
            screen.Animate(++frame);
            glClear(GL_COLOR_BUFFER_BIT);
            UiSystem::RunRenderStep();
            // GL calls may only queue work; waiting for it to finish puts the drawing itself into
            // the time. The buffers are never swapped, so no wait for the display gets in.
            glFinish();
        }
        // Tells a real measurement from an empty one: 0 means that the last step drew nothing.
        state.counters["drew"] = UiSystem::DrewLastFrame() ? 1 : 0;
        // Must run while the context is still current, because GL objects can only be deleted
        // through it.
        UiSystem::ReleaseGpuResources();
    }
    // Undone in reverse order of creation: context, window, then the video subsystem.
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_GlFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
