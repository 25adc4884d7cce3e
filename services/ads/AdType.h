#pragma once
// The kinds of advert; the value names are sent as the analytics parameter "ad_type".
#include "engine/data/Reflect.h"

enum class AdType { None = 0, Interstitial = 1, Rewarded = 2, Banner = 3 };

/// "None", "Interstitial", "Rewarded", "Banner".
const char* ToString(AdType type);

ENGINE_ENUM(AdType, None, Interstitial, Rewarded, Banner)
