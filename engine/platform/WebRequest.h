#pragma once
// The web request service: a CurlWebRequest unless a test or a platform build
// sets another back end. Every request is checked first against
// NetworkAccess: offline, a refused address or a non-loopback address in a
// loopback-only run fail at once without touching the network.
//
//   auto op = engine::WebRequest::Get("https://example.org/geo", {});
//   ... each frame: if (op->IsDone()) use(op->Response());
#include "engine/platform/IWebRequest.h"

#include <memory>
#include <string>

namespace engine {

class WebRequest {
public:
    static std::shared_ptr<IWebOperation> Get(const std::string& url, const WebRequestSettings& settings = {});
    static IWebRequest& Backend();
    /// nullptr returns to the default back end.
    static void SetBackend(std::shared_ptr<IWebRequest> backend);
};

} // namespace engine
