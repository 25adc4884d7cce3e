#pragma once
// Shows a notification through the desktop's notification service
// (libnotify, loaded when first needed). The library and a session bus are
// optional: without them Show logs once and returns false, and the game
// goes on. Main thread only.
#include <string>

namespace engine {

class DesktopNotifier {
public:
    /// Shows `title` and `body` now; false when the desktop cannot.
    static bool Show(const std::string& title, const std::string& body);
    /// Whether the library could be loaded and started (tries once).
    static bool IsAvailable();
};

} // namespace engine
