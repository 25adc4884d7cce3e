#pragma once
// The part of the screen free of notches, rounded corners and system bars,
// in drawable pixels (origin bottom-left). The whole screen unless a
// platform layer or a test sets it: as insets from each edge (they follow
// screen resizes) or as a fixed rectangle. The screen size itself is
// engine::Screen (the window's drawable, or 1280x720 headless).
#include "engine/ui/Rect.h"

namespace engine {

class SafeArea {
public:
    static Rect Get();
    /// Insets in pixels from each edge (a phone: top 88, bottom 68).
    static void SetInsets(float left, float right, float top, float bottom);
    /// A fixed rectangle, clipped to the screen when read.
    static void Set(Rect pixels);
    /// Back to the whole screen.
    static void Reset();
    /// Get() normalised by the screen size: anchors for a full-screen child.
    static void GetAnchors(glm::vec2& min, glm::vec2& max);
};

} // namespace engine
