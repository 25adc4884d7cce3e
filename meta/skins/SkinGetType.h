#pragma once
#include "engine/data/Reflect.h"

/// A way of obtaining a skin; with a value, a requirement ("3 adverts") or
/// the progress collected towards it ("2 adverts watched").
enum class SkinGetType : int32_t {
    MainCurrency = 0,
    PremiumCurrency = 1,
    ChestRoom = 2,
    Days = 3,
    Level = 4,
    Ads = 5,
    PercentProgress = 6,
    None = 7,
};

ENGINE_ENUM(SkinGetType, MainCurrency, PremiumCurrency, ChestRoom, Days, Level, Ads, PercentProgress, None)
