#pragma once
// What the last drawn frame cost, for the bench and the debug overlay.
namespace engine {
struct RenderStats {
    int cameras = 0;
    int drawCalls = 0;
    long long triangles = 0;
    int particles = 0;
    int debugLines = 0;
    int overlayQuads = 0;
    bool shadowPass = false;
};
} // namespace engine
