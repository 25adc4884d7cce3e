#pragma once
// Rebuilds layouts: at once (ForceRebuildLayoutImmediate, e.g. before
// reading a size a content fitter sets), or marked for the UI system's
// pass before drawing. Marking a rectangle rebuilds from the topmost layout
// group above it that is part of an unbroken chain of layout groups, so a
// change deep inside nested groups resizes the whole chain. Marks made while
// a rebuild runs are ignored (a layout must not feed itself).
#include <vector>

namespace engine {

class RectTransform;

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);
    static void MarkLayoutForRebuild(RectTransform* rect);
    /// Runs the marked rebuilds (parents first); the UI system calls it.
    static void PerformPendingRebuilds();
    static bool IsRebuilding();
    static int PendingCount();
};

} // namespace engine
