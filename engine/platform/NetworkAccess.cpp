/*
 * Decides from an address's text and one process-wide mode whether a request may go out; it
 * resolves no names and opens no connection. Allows first asks IsWellFormed, which builds on
 * Scheme, Host and IsLoopback, and only then applies the mode. The parsing helpers answer with an
 * empty string for what they can't read, and the checks treat that as a refusal. The mode is plain
 * shared state without a lock.
 */
#include "engine/platform/NetworkAccess.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {
NetworkAccessMode& CurrentMode() {
    static NetworkAccessMode mode = NetworkAccessMode::LoopbackOnly;
    return mode;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Without "://" the result is empty, so "localhost" alone has no authority, no host and is not
// loopback.
std::string_view AfterScheme(std::string_view url) {
    size_t p = url.find("://");
    return p == std::string_view::npos ? std::string_view{} : url.substr(p + 3);
}

// The authority: everything up to the first '/', '?' or '#'.
std::string_view Authority(std::string_view url) {
    std::string_view rest = AfterScheme(url);
    size_t end = rest.find_first_of("/?#");
    return end == std::string_view::npos ? rest : rest.substr(0, end);
}
} // namespace

NetworkAccessMode NetworkAccess::Mode() { return CurrentMode(); }
void NetworkAccess::Set(NetworkAccessMode mode) { CurrentMode() = mode; }
// LoopbackOnly counts as reachable, although Allows still refuses other hosts in that mode.
bool NetworkAccess::IsReachable() { return CurrentMode() != NetworkAccessMode::Offline; }

std::string NetworkAccess::Scheme(std::string_view url) {
    size_t p = url.find("://");
    if (p == std::string_view::npos) return {};
    std::string scheme = Lower(url.substr(0, p));
    return scheme == "https" || scheme == "http" ? scheme : std::string{};
}

std::string NetworkAccess::Host(std::string_view url) {
    std::string_view authority = Authority(url);
    if (authority.empty() || authority.find('@') != std::string_view::npos) return {};
    // An IPv6 host has colons of its own, so it is read up to the bracket: "[::1]:8080" gives
    // "::1". An unclosed bracket or "[]" gives no host.
    if (authority.front() == '[') {
        size_t close = authority.find(']');
        if (close == std::string_view::npos || close == 1) return {};
        return Lower(authority.substr(1, close - 1));
    }
    size_t colon = authority.find(':');
    // With no colon the whole authority is taken; "LocalHost:8080" becomes "localhost", and ":80"
    // gives an empty host.
    return Lower(authority.substr(0, colon));
}

bool NetworkAccess::IsLoopback(std::string_view url) {
    std::string host = Host(url);
    if (host == "localhost" || host == "::1") return true;
    // 127.0.0.0/8, written as four decimal parts.
    if (host.rfind("127.", 0) != 0) return false;
    int parts = 0;
    size_t start = 0;
    // `<=` lets a trailing dot produce one more, empty part, so "127.0.0.1." is refused. "127.1"
    // ends with two parts and "127.example.com" fails on its letters, so a name that merely starts
    // with "127." does not pass.
    while (start <= host.size()) {
        size_t dot = host.find('.', start);
        std::string_view part = std::string_view(host).substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        // The length and digit tests come before std::stoi, which would throw on letters or on a
        // number too large for int.
        if (part.empty() || part.size() > 3 || !std::all_of(part.begin(), part.end(), [](unsigned char c) { return std::isdigit(c); }) ||
            std::stoi(std::string(part)) > 255)
            return false;
        ++parts;
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return parts == 4;
}

bool NetworkAccess::IsWellFormed(std::string_view url, std::string* why) {
    auto fail = [why](std::string text) {
        if (why) *why = std::move(text);
        return false;
    };
    for (unsigned char c : url)
        if (c <= 0x20 || c >= 0x7f || c == '"' || c == '\'' || c == '\\' || c == '`' || c == '<' || c == '>')
            return fail("the address holds a character an address may not hold");
    std::string scheme = Scheme(url);
    if (scheme.empty()) return fail("only https addresses are requested");
    // Host is empty for such an address too; testing here first gives the caller the precise
    // reason.
    if (Authority(url).find('@') != std::string_view::npos) return fail("an address with a user name is refused");
    if (Host(url).empty()) return fail("the address names no host");
    if (scheme == "http" && !IsLoopback(url)) return fail("plain http is accepted for loopback addresses only");
    return true;
}

bool NetworkAccess::Allows(std::string_view url, std::string* why) {
    // Form is checked before the mode, so a malformed address reports its own fault even when
    // offline. `why` is left untouched on success.
    if (!IsWellFormed(url, why)) return false;
    switch (CurrentMode()) {
    case NetworkAccessMode::Offline:
        if (why) *why = "offline";
        return false;
    case NetworkAccessMode::LoopbackOnly:
        if (IsLoopback(url)) return true;
        if (why) *why = "this run reaches loopback addresses only";
        return false;
    case NetworkAccessMode::Online:
        return true;
    }
    // A value outside the three enumerators is refused.
    return false;
}

} // namespace engine
