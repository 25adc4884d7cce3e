/*
 * Passes the service's calls on to one function-local slot, created on first use, whose factory
 * makes an OfflineAttributionSdk.
 */
#include "engine/platform/AttributionSdk.h"

#include "engine/platform/OfflineAttributionSdk.h"
#include "engine/platform/ServiceSlot.h"

namespace engine {
namespace {
ServiceSlot<IAttributionSdk>& Slot() {
    static ServiceSlot<IAttributionSdk> slot([] { return std::make_shared<OfflineAttributionSdk>(); });
    return slot;
}
} // namespace

IAttributionSdk& AttributionSdk::Get() { return Slot().Get(); }
std::shared_ptr<IAttributionSdk> AttributionSdk::Backend() { return Slot().Backend(); }
void AttributionSdk::SetBackend(std::shared_ptr<IAttributionSdk> backend) { Slot().Set(std::move(backend)); }
// The pointer form of dynamic_cast gives nullptr for another back end, where a reference cast
// would throw.
OfflineAttributionSdk* AttributionSdk::Offline() { return dynamic_cast<OfflineAttributionSdk*>(&Get()); }

} // namespace engine
