#pragma once
// Keyboard keys by their position on a US layout, independent of the
// platform's scan codes. Names ("Space", "F11", "A", "Alpha1") are what
// designer data and debug bindings use.
#include <string_view>

namespace engine {

enum class KeyCode {
    None = 0,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Space, Return, Escape, Backspace, Tab, Delete, Insert, Home, End, PageUp, PageDown,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    Minus, Equals, LeftBracket, RightBracket, Backslash, Semicolon, Quote, Comma, Period, Slash, BackQuote,
    Count
};

/// "Space", "F11", "A", "Alpha1", "LeftArrow"; "" for None or out of range.
std::string_view KeyName(KeyCode key);
/// The key of a name (case-insensitive; "Enter" and "Esc" are accepted too); None when unknown.
KeyCode KeyFromName(std::string_view name);

} // namespace engine
