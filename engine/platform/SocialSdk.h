#pragma once
// The social SDK service: an OfflineSocialSdk unless a platform build or a
// test sets another back end. Dropped when a runtime starts or ends.
#include "engine/platform/ISocialSdk.h"

#include <memory>

namespace engine {

class OfflineSocialSdk;

class SocialSdk {
public:
    static ISocialSdk& Get();
    static std::shared_ptr<ISocialSdk> Backend();
    /// nullptr returns to the default back end.
    static void SetBackend(std::shared_ptr<ISocialSdk> backend);
    /// The back end when it is the offline stand-in (to script it), else nullptr.
    static OfflineSocialSdk* Offline();
};

} // namespace engine
