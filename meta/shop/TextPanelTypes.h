#pragma once
#include "engine/data/Reflect.h"

/// What a shop button's panel shows: a text, an action, or a price.
enum class TextPanelTypes : int32_t {
    Info = 0,
    Action = 1,
    PriceMainCurrency = 2,
    PricePremiumCurrency = 3,
    PriceAds = 4,
};

ENGINE_ENUM(TextPanelTypes, Info, Action, PriceMainCurrency, PricePremiumCurrency, PriceAds)
