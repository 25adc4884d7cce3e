/*
 * Gives the fixed display names of advert formats and show events; each returned string is a
 * literal, so callers need not free it.
 */
#include "engine/mobile/MediationAdInfo.h"
#include "engine/mobile/MediationShowScript.h"

namespace engine {

const char* ToString(MediationAdFormat format) {
    switch (format) {
        case MediationAdFormat::Interstitial: return "Interstitial";
        case MediationAdFormat::Rewarded: return "Rewarded";
        case MediationAdFormat::Banner: return "Banner";
    }
    // Values outside the enum end up here. Without a default case, compilers can warn when a new
    // format is not handled.
    return "Unknown";
}

const char* ToString(MediationShowEvent event) {
    switch (event) {
        case MediationShowEvent::Displayed: return "Displayed";
        case MediationShowEvent::DisplayFailed: return "DisplayFailed";
        case MediationShowEvent::Clicked: return "Clicked";
        case MediationShowEvent::RewardReceived: return "RewardReceived";
        case MediationShowEvent::Hidden: return "Hidden";
    }
    return "Unknown";
}

} // namespace engine
