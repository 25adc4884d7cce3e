#pragma once
// The ad-mediation SDK service: an OfflineMediationSdk unless a platform
// build or a test sets another back end. Dropped when a runtime starts or
// ends, so every run begins with a fresh SDK; set a back end after the
// engine has started.
#include "engine/mobile/IMediationSdk.h"

#include <memory>

namespace engine {

class OfflineMediationSdk;

class MediationSdk {
public:
    static IMediationSdk& Get();
    static std::shared_ptr<IMediationSdk> Backend();
    /// nullptr returns to the default back end.
    static void SetBackend(std::shared_ptr<IMediationSdk> backend);
    /// The back end when it is the offline stand-in (to script it), else nullptr.
    static OfflineMediationSdk* Offline();
};

} // namespace engine
