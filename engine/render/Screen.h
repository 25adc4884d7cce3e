#pragma once
// The size of what the game draws into, in pixels of the drawable (on a
// high-DPI display larger than the window's size in points). The window sets
// it every frame; headless runs keep the size they were given (1280x720).
#include <glm/glm.hpp>

namespace engine {

class Screen {
public:
    static int Width();
    static int Height();
    static glm::vec2 Size() { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
    /// Drawable pixels per window point (1 on ordinary displays, 2 on retina).
    static float PixelScale();
    /// Dots per inch of the display (96 when unknown).
    static float Dpi();
    static bool IsFullScreen();

    // Set by the window (or a headless run).
    static void SetSize(int width, int height);
    static void SetPixelScale(float scale);
    static void SetDpi(float dpi);
    static void SetFullScreenState(bool fullScreen);
};

} // namespace engine
