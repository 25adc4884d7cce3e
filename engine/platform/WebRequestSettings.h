#pragma once
// Limits of one text download. The defaults suit a small settings document
// on a phone network: a TLS handshake over a slow link takes 1-2 s, so 3 s
// to connect and 5 s in all leaves room without holding anyone for long.

namespace engine {

struct WebRequestSettings {
    /// Seconds to get a connection (DNS, TCP and TLS), ~3.
    double connectTimeoutSeconds = 3.0;
    /// Seconds for the whole request, redirects included, ~5.
    double totalTimeoutSeconds = 5.0;
    /// Largest answer body accepted, bytes (64 KB for settings).
    long long maxBytes = 64 * 1024;
    /// Redirects followed before giving up, ~3.
    int maxRedirects = 3;
};

} // namespace engine
