#pragma once
// Trigger names shared by every screen's animators.
namespace AnimatorUtills {

struct AnimatorConstants {
    /// Set on a screen's animators when it shows.
    static constexpr const char* SHOW_KEY = "Show";
    /// Set when it hides; the screen waits for a state exit after it.
    static constexpr const char* HIDE_KEY = "Hide";
};

} // namespace AnimatorUtills
