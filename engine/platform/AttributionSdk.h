#pragma once
// The attribution SDK service: an OfflineAttributionSdk unless a platform
// build or a test sets another back end. Dropped when a runtime starts or
// ends; set a back end after the engine has started.
#include "engine/platform/IAttributionSdk.h"

#include <memory>

namespace engine {

class OfflineAttributionSdk;

class AttributionSdk {
public:
    static IAttributionSdk& Get();
    static std::shared_ptr<IAttributionSdk> Backend();
    /// nullptr returns to the default back end.
    static void SetBackend(std::shared_ptr<IAttributionSdk> backend);
    /// The back end when it is the offline stand-in (to script it), else nullptr.
    static OfflineAttributionSdk* Offline();
};

} // namespace engine
