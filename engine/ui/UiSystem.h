#pragma once
// Runs the UI inside the frame. The first canvas enabled in a runtime
// attaches three hooks:
//   Input  phase, order 100 (after Input::Update): pointer and keyboard to widgets
//   Render phase, order 1000 (after the 3D renderer): rectangles, pending layout
//          rebuilds, transition tints, and, when a GL context is current and
//          drawing is on, the draw list and its GL drawing
// Everything but the draw list and the GL drawing runs headless.
#include "engine/ui/UiDrawList.h"

namespace engine {

class Canvas;
class Transform;

class UiSystem {
public:
    static constexpr int kInputHookOrder = 100;
    static constexpr int kRenderHookOrder = 1000;

    /// Adds the hooks to the current runtime once (canvases call it).
    static void EnsureAttached();

    /// Brings every canvas up to date now: root canvases fitted to the
    /// screen, safe-area fitters, rectangles, pending layout rebuilds, and the
    /// draw order that raycasts use. Raycasts and the frame call it.
    static void UpdateCanvases();
    /// UpdateCanvases, then the triangles of every visible canvas, bottom first.
    static const UiDrawList& BuildDrawList();
    /// The list built by the last drawn frame (or BuildDrawList).
    static const UiDrawList& LastDrawList();

    /// GL drawing in the render hook (on by default; it needs a current GL context anyway).
    static void SetDrawingEnabled(bool enabled);
    /// True when the last frame's render hook drew with GL.
    static bool DrewLastFrame();
    /// Frees the GL objects (call while the context that made them is current).
    static void ReleaseGpuResources();

    /// The hook bodies, for a frame loop that runs them itself.
    static void RunInputStep();
    static void RunRenderStep();

private:
    static void CollectGraphics();
    static void Visit(Transform* t, Canvas* sorting, Canvas* nearest, float alpha, bool blocks, bool isRoot);
    static void BuildList(UiDrawList& list);
    static void BuildListWithAtlases(UiDrawList& list);
    static void UpdateTints(float unscaledDelta);
};

} // namespace engine
