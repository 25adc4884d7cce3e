#include "engine/platform/AnalyticsSdk.h"

#include "engine/platform/JsonlAnalyticsSdk.h"
#include "engine/platform/ServiceSlot.h"

namespace engine {
namespace {
ServiceSlot<IAnalyticsSdk>& Slot() {
    static ServiceSlot<IAnalyticsSdk> slot([] { return std::make_shared<JsonlAnalyticsSdk>(); },
                                           // Nothing reported may be lost when a run ends without a quit.
                                           [](IAnalyticsSdk& old) { old.SendEventsBuffer(); });
    return slot;
}
} // namespace

IAnalyticsSdk& AnalyticsSdk::Get() { return Slot().Get(); }
std::shared_ptr<IAnalyticsSdk> AnalyticsSdk::Backend() { return Slot().Backend(); }
void AnalyticsSdk::SetBackend(std::shared_ptr<IAnalyticsSdk> backend) { Slot().Set(std::move(backend)); }

} // namespace engine
