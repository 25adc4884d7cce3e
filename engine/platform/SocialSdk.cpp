/*
 * Forwards static calls to one ServiceSlot, which makes an OfflineSocialSdk when first asked and
 * lets it go on a Runtime reset.
 */
#include "engine/platform/SocialSdk.h"

#include "engine/platform/OfflineSocialSdk.h"
#include "engine/platform/ServiceSlot.h"

namespace engine {
namespace {
ServiceSlot<ISocialSdk>& Slot() {
    static ServiceSlot<ISocialSdk> slot([] { return std::make_shared<OfflineSocialSdk>(); });
    return slot;
}
} // namespace

ISocialSdk& SocialSdk::Get() { return Slot().Get(); }
std::shared_ptr<ISocialSdk> SocialSdk::Backend() { return Slot().Backend(); }
void SocialSdk::SetBackend(std::shared_ptr<ISocialSdk> backend) { Slot().Set(std::move(backend)); }
// Get() makes the default back end if none is set, so nullptr means another kind is in place.
OfflineSocialSdk* SocialSdk::Offline() { return dynamic_cast<OfflineSocialSdk*>(&Get()); }

} // namespace engine
