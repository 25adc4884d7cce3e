/*
 * Holds one process-wide setting for the usable part of the screen and turns it into a pixel
 * rectangle or into anchors. The setters store it without looking at the screen; Get() resolves it
 * against the current screen size on every call. No result is cached, so a resize shows at the
 * next read.
 */
#include "engine/ui/SafeArea.h"

#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {
namespace {
struct State {
    enum class Mode { Full, Insets, Fixed } mode = Mode::Full;
    float left = 0, right = 0, top = 0, bottom = 0;
    Rect fixed;
} g_safe;
} // namespace

Rect SafeArea::Get() {
    float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    Rect r(0, 0, w, h);
    if (g_safe.mode == State::Mode::Insets) {
        r = Rect(g_safe.left, g_safe.bottom, w - g_safe.left - g_safe.right, h - g_safe.top - g_safe.bottom);
    } else if (g_safe.mode == State::Mode::Fixed) {
        r = g_safe.fixed;
    }
    // Clamping the far corner from lo upwards keeps the size from going negative: on a 1280 wide
    // screen, insets of 800 left and 700 right span 800 to 580, which becomes 800 to 800.
    glm::vec2 lo = glm::clamp(r.Min(), glm::vec2(0), glm::vec2(w, h));
    glm::vec2 hi = glm::clamp(r.Max(), lo, glm::vec2(w, h));
    return Rect::MinMax(lo, hi);
}

void SafeArea::SetInsets(float left, float right, float top, float bottom) {
    g_safe.mode = State::Mode::Insets;
    g_safe.left = std::max(0.0f, left);
    g_safe.right = std::max(0.0f, right);
    g_safe.top = std::max(0.0f, top);
    g_safe.bottom = std::max(0.0f, bottom);
}

void SafeArea::Set(Rect pixels) {
    g_safe.mode = State::Mode::Fixed;
    g_safe.fixed = pixels;
}

void SafeArea::Reset() { g_safe = State{}; }

void SafeArea::GetAnchors(glm::vec2& min, glm::vec2& max) {
    glm::vec2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    Rect r = Get();
    min = r.Min() / screen;
    max = r.Max() / screen;
}

} // namespace engine
