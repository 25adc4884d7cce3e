#pragma once
// What the last drawn frame cost, for the bench, the run report and the debug overlay.
namespace engine {
struct RenderStats {
    int cameras = 0;
    /// Every draw call, the shadow pass's and the overlay's included.
    int drawCalls = 0;
    int shadowDrawCalls = 0;
    long long triangles = 0;
    int particles = 0;
    int debugLines = 0;
    int overlayQuads = 0;
    /// Renderers left out of a camera's view for lying outside it (per camera).
    int culled = 0;
    /// Program and texture bindings that changed what was bound (redundant
    /// ones are skipped): the state changes a driver pays for between draws.
    int programChanges = 0;
    int textureChanges = 0;
    bool shadowPass = false;
    /// Share of the frame's width and height the cameras drew at (1: full).
    float renderScale = 1;
};
} // namespace engine
