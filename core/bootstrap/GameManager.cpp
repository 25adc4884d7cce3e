#include "core/bootstrap/GameManager.h"

#include "levels/lifecycle/CommonLevelsManager.h"
#include "meta/daily/DailyRewardManager.h"
#include "meta/missions/DailyMissionManager.h"
#include "media/sound/SoundManager.h"
#include "services/ads/AdvertisementManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AttributionAnalytics.h"
#include "services/privacy/PrivacyPolicyManager.h"
#include "services/privacy/PrivacyPolicyPopup.h"
#include "services/rate/RateManager.h"
#include "ui/widgets/HapticsSetting.h"

#include "engine/data/Reflect.h"

ENGINE_REGISTER(GameManager)

void GameManager::Reflect(engine::Reflector<GameManager>& r) {
    r.Field("_countrySettings", &GameManager::_countrySettings)
        .Field("_musicSettings", &GameManager::_musicSettings)
        .Field("_musicName", &GameManager::_musicName);
}

void GameManager::Start() {
    SingletonBehaviour<GameManager>::Start();
    HapticsSetting::Instance()->DummyCall(); // the player's vibration switch, before anything vibrates
    AdvertisementManager::Instance()->OnInitialized().Add(this, &GameManager::AdvertisementManagerOnOnInitialized);
    // Before the first menu: the daily reward is offered at it, and missions count from the first level.
    DailyRewardManager::Instance()->DummyCall();
    DailyMissionManager::Instance()->DummyCall();
    CommonLevelsManager::Instance()->CreateLevel();
    SoundManager::Instance()->PlayMainAudio(_musicName, _musicSettings);
    // The menu is up meanwhile: the lookup never holds the game, and the
    // popup (when consent must be asked) covers the menu until accepted.
    PrivacyPolicyManager::Instance()->CheckPrivacyPolicy<PrivacyPolicyPopup>();
    RateManager::Instance()->DummyCall();
}

void GameManager::AdvertisementManagerOnOnInitialized() {
    AnalyticsManager::Instance()->DummyCall();
    AttributionAnalytics::Instance()->InitializeSdk();
}

CharacterCountryInfo GameManager::RandomCountryInfo() const {
    return _countrySettings ? _countrySettings->RandomInfo() : CharacterCountryInfo{};
}
