#pragma once
// The analytics SDK service: a JsonlAnalyticsSdk writing into the save
// folder (SaveStore::Directory()) unless a test or a platform build sets
// another back end. A runtime's start or end writes out the old back end's
// buffer and drops it; set a back end after the engine has started.
#include "engine/platform/IAnalyticsSdk.h"

#include <memory>

namespace engine {

class AnalyticsSdk {
public:
    static IAnalyticsSdk& Get();
    static std::shared_ptr<IAnalyticsSdk> Backend();
    /// nullptr returns to the default back end.
    static void SetBackend(std::shared_ptr<IAnalyticsSdk> backend);
};

} // namespace engine
