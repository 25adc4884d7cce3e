/*
 * Keeps one process-wide record of the drawable's size and display properties. Setters replace
 * unusable values before storing them, so getters just return what is stored.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {
namespace {
struct ScreenState {
    int width = 1280, height = 720;
    float pixelScale = 1, dpi = 96;
    bool fullScreen = false;
} g_screen;
} // namespace

int Screen::Width() { return g_screen.width; }
int Screen::Height() { return g_screen.height; }
float Screen::PixelScale() { return g_screen.pixelScale; }
float Screen::Dpi() { return g_screen.dpi; }
bool Screen::IsFullScreen() { return g_screen.fullScreen; }
void Screen::SetSize(int w, int h) {
    // A 0x0 size is stored as 1x1, so an aspect ratio can be computed without dividing by zero.
    g_screen.width = std::max(1, w);
    g_screen.height = std::max(1, h);
}
void Screen::SetPixelScale(float s) { g_screen.pixelScale = s > 0 ? s : 1; }
void Screen::SetDpi(float d) { g_screen.dpi = d > 0 ? d : 96; }
void Screen::SetFullScreenState(bool f) { g_screen.fullScreen = f; }

} // namespace engine
