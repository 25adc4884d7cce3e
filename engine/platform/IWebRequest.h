#pragma once
// The platform's web request as the game sees it: GET of a text, polled from
// the main thread (a frame routine waits on IsDone()). Reached through
// WebRequest::Get(); CurlWebRequest is the desktop back end.
#include "engine/platform/WebRequestSettings.h"
#include "engine/platform/WebResponse.h"

#include <memory>
#include <string>

namespace engine {

/// One request in flight. Dropping it abandons the transfer.
class IWebOperation {
public:
    virtual ~IWebOperation() = default;
    /// Moves the transfer on without blocking; true once it has ended.
    virtual bool IsDone() = 0;
    /// The result; meaningful once IsDone().
    virtual const WebResponse& Response() const = 0;
    /// Wall-clock seconds since the request started (its length once done).
    virtual double Seconds() const = 0;
};

class IWebRequest {
public:
    virtual ~IWebRequest() = default;
    /// Starts a GET of `url`; the address was checked by WebRequest already.
    virtual std::shared_ptr<IWebOperation> Get(const std::string& url, const WebRequestSettings& settings) = 0;
};

/// An operation that ended before it began (offline, a refused address).
class FailedWebOperation final : public IWebOperation {
public:
    FailedWebOperation(std::string url, std::string error) {
        _response.error = std::move(error);
        _response.finalUrl = std::move(url);
    }
    bool IsDone() override { return true; }
    const WebResponse& Response() const override { return _response; }
    double Seconds() const override { return 0; }

private:
    WebResponse _response;
};

} // namespace engine
