#pragma once
// Advert back-end settings per platform: {"_android": "Ads/MediationSettings", "_ios": ...}.
// Value() is the Android entry (the game ships on Android).
#include "core/utils/MultiPlatformInfo.h"
#include "services/ads/AdvertisementSettingsBase.h"

#include <memory>

struct MultiPlatformAdvertisementSettings : MultiPlatformInfo<std::shared_ptr<AdvertisementSettingsBase>> {};
