#pragma once
// What the ad-mediation SDK's events carry: the advert that was loaded or
// shown, why a load or a show failed, and the reward of a rewarded advert.
#include <string>

namespace engine {

enum class MediationAdFormat { Interstitial, Rewarded, Banner };

/// "Interstitial", "Rewarded", "Banner".
const char* ToString(MediationAdFormat format);

struct MediationAdInfo {
    std::string adUnitIdentifier;
    MediationAdFormat format = MediationAdFormat::Interstitial;
    /// The ad network that filled the request ("Offline" for the stand-in).
    std::string networkName;
    /// The placement given to the show call; empty for loads.
    std::string placement;
};

struct MediationErrorInfo {
    /// Codes of the stand-in: 204 no fill, -24 not ready, -23 another advert is showing.
    int code = 0;
    std::string message;
};

struct MediationReward {
    std::string label;
    int amount = 0;
};

struct MediationSdkConfiguration {
    bool isSuccessfullyInitialized = false;
    /// Two-letter country of the device, as the SDK sees it ("US").
    std::string countryCode;
};

} // namespace engine
