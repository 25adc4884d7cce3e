/*
 * Answers which network the device has: an override when one was set, otherwise a local network.
 */
#include "engine/mobile/NetworkReachability.h"

#include "engine/core/Runtime.h"

#include <optional>

namespace engine {
namespace {
std::optional<NetworkReachabilityKind>& Override() {
    static std::optional<NetworkReachabilityKind> value;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        // Registered once, on first use, so an override set in one run does not leak into the
        // next.
        Runtime::AddResetListener([] { value.reset(); });
    }
    return value;
}
} // namespace

NetworkReachabilityKind NetworkReachability::Get() {
    return Override().value_or(NetworkReachabilityKind::ViaLocalAreaNetwork);
}
void NetworkReachability::Set(NetworkReachabilityKind kind) { Override() = kind; }
void NetworkReachability::Reset() { Override().reset(); }

} // namespace engine
