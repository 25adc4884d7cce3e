/*
 * Checks an address with NetworkAccess before the back end is made or asked, then passes the
 * request on to the one held in a ServiceSlot.
 */
#include "engine/platform/WebRequest.h"

#include "engine/platform/CurlWebRequest.h"
#include "engine/platform/NetworkAccess.h"
#include "engine/platform/ServiceSlot.h"

namespace engine {
namespace {
ServiceSlot<IWebRequest>& Slot() {
    static ServiceSlot<IWebRequest> slot([] { return std::make_shared<CurlWebRequest>(); });
    return slot;
}
} // namespace

std::shared_ptr<IWebOperation> WebRequest::Get(const std::string& url, const WebRequestSettings& settings) {
    std::string why;
    // A refusal is returned as an operation carrying the reason, so callers handle it like other
    // failed requests.
    if (!NetworkAccess::Allows(url, &why)) return std::make_shared<FailedWebOperation>(url, why);
    return Slot().Get().Get(url, settings);
}

IWebRequest& WebRequest::Backend() { return Slot().Get(); }
void WebRequest::SetBackend(std::shared_ptr<IWebRequest> backend) { Slot().Set(std::move(backend)); }

} // namespace engine
