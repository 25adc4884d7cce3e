/*
 * Shows desktop notifications through function pointers taken from libnotify at run time. The
 * first call to either public method runs Load, which opens the library, finds its functions and
 * starts it; the outcome, good or bad, is kept for the rest of the run. Show then creates, shows
 * and releases one notification per call.
 */
#include "engine/platform/DesktopNotifier.h"

#include "engine/log/Log.h"

#include <libnotify/notify.h>

#include <dlfcn.h>

namespace engine {
namespace {

// The few calls the game makes, looked up in the library at run time, so
// the game starts on machines without it.
struct Library {
    bool loaded = false;
    bool warned = false;
    decltype(&notify_init) init = nullptr;
    // decltype takes the exact signature from the header without calling the function, so the game
    // needs no link to the library.
    decltype(&notify_notification_new) create = nullptr;
    decltype(&notify_notification_show) show = nullptr;
    void (*unref)(gpointer) = nullptr;
    void (*freeError)(GError*) = nullptr;
};

Library& Load() {
    static Library lib = [] {
        Library l;
        // The handle is never closed, because the pointers below must stay valid until the process
        // ends.
        void* handle = dlopen("libnotify.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            Log::Info("Desktop notifications are off: libnotify is not installed");
            return l;
        }
        l.init = reinterpret_cast<decltype(l.init)>(dlsym(handle, "notify_init"));
        l.create = reinterpret_cast<decltype(l.create)>(dlsym(handle, "notify_notification_new"));
        l.show = reinterpret_cast<decltype(l.show)>(dlsym(handle, "notify_notification_show"));
        // This and g_error_free belong to GLib's libraries; dlsym also searches the dependencies
        // of the handle it is given.
        l.unref = reinterpret_cast<decltype(l.unref)>(dlsym(handle, "g_object_unref"));
        l.freeError = reinterpret_cast<decltype(l.freeError)>(dlsym(handle, "g_error_free"));
        if (!l.init || !l.create || !l.show || !l.unref || !l.freeError) {
            Log::Warning("Desktop notifications are off: libnotify lacks the calls the game uses");
            return l;
        }
        if (!l.init("Ragdoll Duel")) {
            Log::Warning("Desktop notifications are off: libnotify could not start");
            return l;
        }
        // Set last, so a true flag means that each pointer was found and notify_init succeeded.
        l.loaded = true;
        return l;
    }();
    return lib;
}

} // namespace

bool DesktopNotifier::IsAvailable() { return Load().loaded; }

bool DesktopNotifier::Show(const std::string& title, const std::string& body) {
    Library& lib = Load();
    if (!lib.loaded) return false;
    NotifyNotification* notification = lib.create(title.c_str(), body.c_str(), nullptr);
    if (!notification) return false;
    GError* error = nullptr;
    bool shown = lib.show(notification, &error);
    if (!shown && !lib.warned) {
        // Typically no session bus or no notification daemon: said once, then quiet.
        lib.warned = true;
        Log::Warning(std::string("A desktop notification could not be shown: ") + (error && error->message ? error->message : "no reason given"));
    }
    // Freed only after the warning has copied its message, and also when the warning was skipped.
    if (error) lib.freeError(error);
    lib.unref(notification);
    return shown;
}

} // namespace engine
