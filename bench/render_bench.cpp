// Frame cost of the renderer at 1280x720: two 13-part fighters, 200
// particles and an overlay of textured quads, drawn with Mesa's llvmpipe
// under Xvfb (started here when no DISPLAY is set). Prints frames per
// second and the 99th percentile frame time.
//
//   render_bench                         the benchmark
//   render_bench --screenshot FILE.png   writes the render test scene instead
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/render/BodyPartLook.h"
#include "engine/render/EnvironmentSettings.h"
#include "engine/render/OverlayDraw.h"
#include "engine/render/ParticleSystem.h"
#include "engine/window/WindowService.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <csignal>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace engine;

namespace {

// Stays 0 unless EnsureDisplay started a server, so StopXvfb never signals a display that was
// already there.
pid_t g_xvfb = 0;

void StopXvfb() {
    if (g_xvfb > 0) {
        kill(g_xvfb, SIGTERM);
        // Waits for the server to end after SIGTERM, so no zombie is left behind.
        waitpid(g_xvfb, nullptr, 0);
    }
}

// Gives the process an X display: the one it has, or a private Xvfb.
void EnsureDisplay() {
    // Only the presence of the variable counts: a DISPLAY set to an empty text also returns here.
    if (std::getenv("DISPLAY")) return;
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        // The write end stays open across exec, and Xvfb takes its number as text. With -displayfd
        // the server picks a free display itself and writes its number and a newline there once it
        // is ready.
        std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x720x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        // Reached only when exec failed. _exit skips the atexit handlers and stdio buffers copied
        // from the parent.
        _exit(127);
    }
    // The parent has to drop its own write end, or the read loop below would never see end of file
    // when Xvfb fails to start and would hang.
    close(fds[1]);
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    // Empty when Xvfb could not be run, and also when fork failed, as then nobody holds the write
    // end. g_xvfb is still 0 in both cases.
    if (number.empty()) return; // the window falls back to offscreen GL
    g_xvfb = pid;
    std::atexit(StopXvfb);
    // A server that reports 99 gives ":99". This has to happen before a window is opened.
    setenv("DISPLAY", (":" + number).c_str(), 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
}

WindowSettings BenchWindow() {
    WindowSettings s;
    s.width = 1280;
    s.height = 720;
    // With vsync off a frame's time is the work done and not the wait for the display.
    s.vsync = false;
    s.frameCap = 0;
    s.resizable = false;
    return s;
}

void LoadEnvironment() {
    if (auto env = Resources::Load<EnvironmentSettings>("Tests/Render/Environment")) env->Apply();
}

SceneObject* MakeFighter(glm::vec3 at, float yaw, const char* shirt) {
    SceneObject* f = Instantiate(*Resources::LoadTemplate("Tests/Render/Fighter"), at, EulerToQuat({0, yaw, 0}));
    auto material = Resources::Load<Material>(shirt);
    // Recolours only the parts that wear the red shirt; skin and other materials stay. The
    // comparison needs Resources::Load to give the same object for the same path.
    for (auto* part : f->GetComponentsInChildren<BodyPartLook>())
        if (part->GetSharedMaterial() == Resources::Load<Material>("Materials/ShirtRed")) part->SetSharedMaterial(material);
    return f;
}

// Argument: shadow map edge in texels (0: no shadows).
void BM_FighterFrame(benchmark::State& state) {
    Runtime runtime;
    WindowSettings settings = BenchWindow();
    settings.shadowMapSize = static_cast<int>(state.range(0));
    auto window = WindowService::Open(runtime, settings);
    if (!window->HasGraphics()) {
        state.SkipWithError("no GL: nothing to measure");
        return;
    }
    LoadEnvironment();
    // The scene of a duel: floor, sun, camera, two fighters, an effect.
    auto scene = Resources::LoadTemplate("Tests/Render/TestScene");
    SceneObject* root = Instantiate(*scene);
    // Clears the test scene's props, including its own fighter, before the first frame; names that
    // are not found are skipped.
    for (const char* drop : {"Fighter", "RedBox", "BlueSphere", "GreenCapsule", "YellowCylinder", "NearPillar",
                             "FarPillar", "Marker"})
        if (Transform* t = root->GetTransform()->Find(drop)) DestroyImmediate(t->GetSceneObject());
    // The two stand 1.8 apart and are turned half a turn from each other.
    MakeFighter({-0.9f, 0, 0}, 90, "Materials/ShirtRed");
    MakeFighter({0.9f, 0, 0}, -90, "Materials/ShirtBlue");
    auto* sparks = root->GetTransform()->Find("Sparks")->GetSceneObject()->GetComponent<ParticleSystem>();
    sparks->GetTransform()->SetPosition({0, 1.2f, 0.3f});
    // A steady 200 particles: 400 per second living half a second, capped at 200.
    auto effect = std::make_shared<ParticleSystemSettings>();
    effect->_rateOverTime = 400;
    effect->_startLifetime = ParticleRange(0.5f);
    effect->_startSpeed = ParticleRange(1.5f, 3.0f);
    effect->_startSize = ParticleRange(0.06f, 0.14f);
    effect->_gravityModifier = 0.6f;
    effect->_maxParticles = 200;
    effect->_shape.angle = 25;
    effect->_shape.radius = 0.1f;
    effect->_material = Resources::Load<Material>("Materials/Spark");
    sparks->SetSettings(effect);
    auto icon = Texture::Load("Textures/face_win.png");
    runtime.Run(60); // fill the effect up to its 200 particles
    std::vector<double> frames;
    for (auto _ : state) {
        // Queued anew for each frame: four icons at x = 20, 110, 200 and 290, and the bar below
        // makes five quads. This falls outside t0, so the printed figures leave it out, while the
        // library's own time includes it.
        for (int i = 0; i < 4; ++i) OverlayDraw::Quad({20.0f + i * 90, 640, 80, 60}, Color(1, 1, 1, 0.9f), icon);
        OverlayDraw::Quad({0, 0, 1280, 40}, Color(0, 0, 0, 0.4f));
        // Each frame is timed by hand because the percentile needs the single times, and the
        // library's loop gives only their total.
        auto t0 = std::chrono::steady_clock::now();
        runtime.Tick(1.0 / 60);
        frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(frames.begin(), frames.end());
    double total = 0;
    for (double f : frames) total += f;
    // The times are sorted upwards, so with 300 frames the index is 297, the third slowest frame.
    double p99 = frames[std::min(frames.size() - 1, static_cast<size_t>(frames.size() * 0.99))];
    const auto& stats = window->GetRenderSystem().Stats();
    // The total is in milliseconds: 300 frames in 1500 ms give 300 / 1.5 = 200 frames per second.
    state.counters["fps"] = frames.size() / (total / 1000.0);
    state.counters["p99_ms"] = p99;
    state.counters["draws"] = stats.drawCalls;
    state.counters["particles"] = stats.particles;
    std::printf("render_bench (shadow map %d): %s\n  %dx%d, %d draw calls, %lld triangles, %d particles, %d overlay quads\n"
                "  %.1f frames per second, 99th percentile frame %.2f ms (median %.2f ms, %zu frames)\n",
                static_cast<int>(state.range(0)), window->GetWindow().Description().c_str(), 1280, 720, stats.drawCalls, stats.triangles, stats.particles,
                stats.overlayQuads, frames.size() / (total / 1000.0), p99, frames[frames.size() / 2], frames.size());
}
// A fixed count keeps the library from calling the function several times to find one, so the
// costly scene set-up and the printed report are not repeated for trial runs, and the percentile
// rests on 300 frames for each shadow map size.
BENCHMARK(BM_FighterFrame)->Arg(2048)->Arg(1024)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(300);

// The result is the exit code of the process: 0 when the picture was written, 1 without GL or when
// the capture failed.
int WriteScreenshot(const char* file) {
    Runtime runtime;
    WindowSettings settings = BenchWindow();
    settings.msaaSamples = 4; // smooth edges for the picture; the benchmark draws without
    auto window = WindowService::Open(runtime, settings);
    if (!window->HasGraphics()) return 1;
    LoadEnvironment();
    Instantiate(*Resources::LoadTemplate("Tests/Render/TestScene"));
    runtime.Run(45);
    return window->CaptureScreenshot(file) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    // Comes first because both the benchmark and the screenshot open a window.
    EnsureDisplay();
    // The bound leaves room for the file name, so a trailing --screenshot without one is not
    // matched and the benchmarks run.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--screenshot") == 0) return WriteScreenshot(argv[i + 1]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
