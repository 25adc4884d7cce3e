/*
 * Holds the current ad-mediation back end in one process-wide slot, which is handed a factory for
 * the offline SDK as its default.
 */
#include "engine/mobile/MediationSdk.h"

#include "engine/mobile/OfflineMediationSdk.h"
#include "engine/platform/ServiceSlot.h"

namespace engine {
namespace {
ServiceSlot<IMediationSdk>& Slot() {
    static ServiceSlot<IMediationSdk> slot([] { return std::make_shared<OfflineMediationSdk>(); });
    return slot;
}
} // namespace

IMediationSdk& MediationSdk::Get() { return Slot().Get(); }
std::shared_ptr<IMediationSdk> MediationSdk::Backend() { return Slot().Backend(); }
void MediationSdk::SetBackend(std::shared_ptr<IMediationSdk> backend) { Slot().Set(std::move(backend)); }
// The pointer is not owning; replacing the back end may leave it dangling.
OfflineMediationSdk* MediationSdk::Offline() { return dynamic_cast<OfflineMediationSdk*>(&Get()); }

} // namespace engine
