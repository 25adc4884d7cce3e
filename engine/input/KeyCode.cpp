/*
 * Converts between key codes and their names through one table indexed by the enum's value, so
 * both directions agree.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <cctype>
#include <string>

namespace engine {
namespace {
// Must keep the order of the KeyCode enum. Too many names fail to compile, but a missing one
// leaves an empty entry at the end and shifts the names after the gap.
constexpr std::array<std::string_view, static_cast<size_t>(KeyCode::Count)> kNames = {
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V",
    "W", "X", "Y", "Z",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Space", "Return", "Escape", "Backspace", "Tab", "Delete", "Insert", "Home", "End", "PageUp", "PageDown",
    "LeftArrow", "RightArrow", "UpArrow", "DownArrow",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
    "Minus", "Equals", "LeftBracket", "RightBracket", "Backslash", "Semicolon", "Quote", "Comma", "Period", "Slash",
    "BackQuote",
};

// The casts matter because std::tolower is undefined for negative char values, which UTF-8 bytes
// can be.
bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}
} // namespace

std::string_view KeyName(KeyCode key) {
    auto i = static_cast<size_t>(key);
    // A negative code turns into a huge size_t, so the one upper check covers it too.
    if (key == KeyCode::None || i >= kNames.size()) return {};
    return kNames[i];
}

KeyCode KeyFromName(std::string_view name) {
    if (SameText(name, "Enter")) return KeyCode::Return;
    if (SameText(name, "Esc")) return KeyCode::Escape;
    // Starts at 1 to skip None; "a" matches entry 1 and gives KeyCode::A.
    for (size_t i = 1; i < kNames.size(); ++i)
        if (SameText(name, kNames[i])) return static_cast<KeyCode>(i);
    return KeyCode::None;
}

} // namespace engine
