/*
 * Maps each advert kind to a fixed name, with "None" for values outside the enum.
 */
#include "services/ads/AdType.h"

const char* ToString(AdType type) {
    switch (type) {
        case AdType::None: return "None";
        case AdType::Interstitial: return "Interstitial";
        case AdType::Rewarded: return "Rewarded";
        case AdType::Banner: return "Banner";
    }
    return "None";
}
