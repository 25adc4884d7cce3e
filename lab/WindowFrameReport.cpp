/*
 * Adds up the renderer's counters after each frame and turns the sums into per-frame averages when
 * a report is asked for. OnFrame() also remembers when it last ran and how many levels existed
 * then, so a frame that raised the count can be timed by itself. Report() just reads the sums and
 * may be called repeatedly.
 */
#include "lab/WindowFrameReport.h"

#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>

void WindowFrameReport::OnFrame(int levelsStarted) {
    Clock::time_point now = Clock::now();
    const engine::RenderStats& s = _render.Stats();
    ++_frames;
    _drawCalls += s.drawCalls;
    _shadowDrawCalls += s.shadowDrawCalls;
    _programChanges += s.programChanges;
    _textureChanges += s.textureChanges;
    _triangles += s.triangles;
    _culled += s.culled;
    _renderScale = s.renderScale;
    // Frames without UI add nothing here but still count in the averages: 600 pixels in one of
    // three frames gives 200.
    if (engine::UiSystem::DrewLastFrame()) {
        const engine::UiDrawList& ui = engine::UiSystem::LastDrawList();
        _uiBlendedPixels += ui.blendedPixels;
        _uiOpaquePixels += ui.opaquePixels;
        _uiBlendedPixelsMax = std::max(_uiBlendedPixelsMax, ui.blendedPixels);
    }
    // The first frame builds the first level along with everything else: start-up, not a switch.
    if (_levelsStarted >= 0 && levelsStarted > _levelsStarted)
        _levelSwitchMs.push_back(std::chrono::duration<double, std::milli>(now - _last).count());
    _levelsStarted = levelsStarted;
    // Set on each call, so a switch is timed from the previous frame, not the previous switch.
    _last = now;
}

nlohmann::json WindowFrameReport::Report() const {
    // Before the first frame the divisor is 1, which avoids dividing by zero.
    double n = _frames > 0 ? static_cast<double>(_frames) : 1.0;
    nlohmann::json r;
    r["frames"] = _frames;
    r["drawCallsPerFrame"] = _drawCalls / n;
    r["shadowDrawCallsPerFrame"] = _shadowDrawCalls / n;
    r["programChangesPerFrame"] = _programChanges / n;
    r["textureChangesPerFrame"] = _textureChanges / n;
    r["trianglesPerFrame"] = _triangles / n;
    r["culledPerFrame"] = _culled / n;
    r["renderScale"] = _renderScale;
    r["uiBlendedPixelsPerFrame"] = _uiBlendedPixels / n;
    r["uiBlendedPixelsMax"] = _uiBlendedPixelsMax;
    r["uiOpaquePixelsPerFrame"] = _uiOpaquePixels / n;
    r["levelSwitchFrameMs"] = _levelSwitchMs;
    return r;
}
