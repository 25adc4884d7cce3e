#pragma once
// The end of one request: the text of a 2xx answer, or why there is none.
#include <string>

namespace engine {

struct WebResponse {
    /// True only for a 2xx answer within every limit.
    bool ok = false;
    /// The last HTTP status seen (0 when no answer came).
    long status = 0;
    /// The answer's body (empty unless ok).
    std::string text;
    /// What went wrong, for the log ("offline", "HTTP 500", "timed out after 5.0 s", ...).
    std::string error;
    /// Wall-clock seconds from the request to its end.
    double seconds = 0;
    /// The address the answer came from (after redirects).
    std::string finalUrl;
};

} // namespace engine
