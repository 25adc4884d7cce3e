#pragma once
#include "engine/platform/SdkEventArgs.h"

#include <string>

namespace engine {

/// Outcome of the attribution SDK's deep-link lookup; Found comes first.
enum class DeepLinkStatus { Found = 0, NotFound = 1, Error = 2 };

/// What the attribution SDK's deep-link event carries.
struct DeepLinkEventArgs : SdkEventArgs {
    DeepLinkStatus status = DeepLinkStatus::NotFound;
    /// The deep-link value ("reward_coins_500"); meaningful when status is Found.
    std::string deepLink;

    DeepLinkEventArgs() = default;
    DeepLinkEventArgs(DeepLinkStatus s, std::string value) : status(s), deepLink(std::move(value)) {}
};

} // namespace engine
