#pragma once
// The desktop web request over libcurl. Each request is one non-blocking
// transfer moved on by IsDone() (no threads of ours): TLS verification on,
// the connect and total time limits, the size cap, and redirects followed by
// hand so that each hop passes the same address rule (never from https to
// http, never off loopback in a loopback-only run). Any non-2xx answer fails.
#include "engine/platform/IWebRequest.h"

namespace engine {

class CurlWebRequest final : public IWebRequest {
public:
    CurlWebRequest();
    std::shared_ptr<IWebOperation> Get(const std::string& url, const WebRequestSettings& settings) override;
};

} // namespace engine
