/*
 * Keeps an initialised flag and two counters; Init calls back before it returns, even when set to
 * fail, so callers must check IsInitialized().
 */
#include "engine/platform/OfflineSocialSdk.h"

#include "engine/log/Log.h"

namespace engine {

void OfflineSocialSdk::Init(std::function<void()> onInitComplete) {
    ++_initCount;
    // A failing Init leaves an earlier success in place.
    if (_initSucceeds) _initialized = true;
    if (onInitComplete) onInitComplete();
}

void OfflineSocialSdk::ActivateApp() {
    if (!_initialized) {
        Log::Warning("Social SDK: app activation before initialisation is ignored");
        return;
    }
    ++_activations;
}

} // namespace engine
