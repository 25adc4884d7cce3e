#pragma once
// What drawing cost a windowed run, for its report: the renderer's work per
// frame on average (draw calls, shadow draw calls, program and texture
// changes, triangles, renderers left out for lying outside the view, the
// scene's render scale, the UI's blended and opaque pixels) and the length of each frame
// that built a new level (wall clock, like the report's frame times: leave
// it out of comparisons between runs).
//
//   WindowFrameReport frames(window->GetRenderSystem());
//   engine.AddFrameListener([&](long long) { frames.OnFrame(levelsStarted()); });
//   engine.AddReportSection("render", [&] { return frames.Report(); });
#include <nlohmann/json.hpp>

#include <chrono>
#include <vector>

namespace engine {
class RenderSystem;
}

class WindowFrameReport {
public:
    explicit WindowFrameReport(const engine::RenderSystem& render) : _render(render) {}

    /// After each frame; `levelsStarted` counts the levels built so far, so
    /// a frame that raised it built one.
    void OnFrame(int levelsStarted);
    nlohmann::json Report() const;

private:
    using Clock = std::chrono::steady_clock;
    const engine::RenderSystem& _render;
    long long _frames = 0;
    long long _drawCalls = 0, _shadowDrawCalls = 0, _programChanges = 0, _textureChanges = 0, _triangles = 0, _culled = 0;
    double _uiBlendedPixels = 0, _uiOpaquePixels = 0, _uiBlendedPixelsMax = 0;
    float _renderScale = 1;
    int _levelsStarted = -1;
    Clock::time_point _last;
    std::vector<double> _levelSwitchMs;
};
