#pragma once
// The device's network reachability as the game sees it, and the one rule
// on which addresses a request may reach. Shipped addresses are https; plain
// http is for loopback only (a test's local server). Main thread only.
//
//   NetworkAccess::Set(NetworkAccessMode::Online);  // the windowed game
//   NetworkAccess::Set(NetworkAccessMode::Offline); // --offline
#include <string>
#include <string_view>

namespace engine {

enum class NetworkAccessMode {
    /// No network: every request fails at once.
    Offline,
    /// Loopback addresses only (tests and headless runs: nothing leaves the machine).
    LoopbackOnly,
    /// Any https address, and http on loopback.
    Online,
};

class NetworkAccess {
public:
    /// LoopbackOnly until the application says otherwise.
    static NetworkAccessMode Mode();
    static void Set(NetworkAccessMode mode);
    /// The reachability flag: false when offline.
    static bool IsReachable();

    /// Whether a request may go to `url` now; `why` says what is wrong when not.
    static bool Allows(std::string_view url, std::string* why = nullptr);
    /// https anywhere, or http to a loopback host; no spaces, quotes or
    /// user names (an address with "@" is refused).
    static bool IsWellFormed(std::string_view url, std::string* why = nullptr);
    static bool IsLoopback(std::string_view url);
    /// "https", "http" or "" from the start of the address (case-insensitive).
    static std::string Scheme(std::string_view url);
    /// The host part, lower case, without brackets or port ("" when malformed).
    static std::string Host(std::string_view url);
};

} // namespace engine
