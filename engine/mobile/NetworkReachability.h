#pragma once
// What kind of network the device reports. The desktop build always reports
// a local network (it cannot tell a dead link from a live one without a
// request, and the game never waits on one); tests and tools set it to
// rehearse a phone without signal. Dropped back to the platform's answer
// when a runtime starts or ends.
namespace engine {

enum class NetworkReachabilityKind {
    NotReachable,
    ViaCarrierDataNetwork,
    ViaLocalAreaNetwork,
};

class NetworkReachability {
public:
    static NetworkReachabilityKind Get();
    /// Some network: carrier data or a local network.
    static bool IsReachable() { return Get() != NetworkReachabilityKind::NotReachable; }
    static void Set(NetworkReachabilityKind kind);
    /// Back to the platform's answer.
    static void Reset();
};

} // namespace engine
