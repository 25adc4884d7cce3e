/*
 * Builds the game that the advert tests run in. SetUp fills in the advert rules and the back end's
 * ids, and gives the AnalyticsManager an implementation that writes each event it is sent into
 * events. A test may change rules and mediation until MakeManager puts the rules into a new
 * AdvertisementManager. ReadyManager then runs frames until the adverts are loaded and clears the
 * events of start-up, so a test sees only its own.
 */
#include "AdsTestSupport.h"

#include "engine/core/SceneObject.h"
#include "engine/data/Reflect.h"
#include "engine/data/Template.h"

ENGINE_REGISTER(RecordingAnalyticsSettings)

void AdsFixture::SetUp() {
    EngineFixture::SetUp();
    // FreshGame calls SetUp again within one test, so events of the earlier game have to go.
    events.clear();
    mediation = std::make_shared<MediationSettings>();
    mediation->MediationSdkKey = "test-sdk-key";
    mediation->InterstitialAdUnitId = kInter;
    mediation->RewardedAdUnitId = kRewarded;
    mediation->BannerAdUnitId = kBanner;
    rules = std::make_shared<AdvertisementManagerSettings>();
    rules->platformSettings._android = mediation;
    rules->timeBetweenAds = 30;
    rules->levelsCountToShowInters = 2;
    rules->startAdLockDuration = 0;
    rules->showResultTimeout = 10;

    auto recording = std::make_shared<RecordingAnalyticsSettings>();
    // Has to be set before an implementation is made, since NewImplementation dereferences it.
    recording->sink = &events;
    auto* analytics = engine::SceneObject::Create("AnalyticsManager")->AddComponent<AnalyticsManager>();
    analytics->_availableAnalytics = {recording};
    analytics->_editorSettings = nullptr;
}

AdvertisementManager* AdsFixture::MakeManager() {
    auto* manager = engine::SceneObject::Create("AdvertisementManager")->AddComponent<AdvertisementManager>();
    // The rules go in before a frame runs, because the SDK back end comes up on the next one.
    manager->_settings = rules;
    return AdvertisementManager::Instance();
}

AdvertisementManager* AdsFixture::ReadyManager() {
    AdvertisementManager* manager = MakeManager();
    // 40 frames at 60 a second are about 0.67 s, enough for the start-up frame and the half-second
    // loads.
    Frames(40); // up on the next frame, loads take half a second
    EXPECT_TRUE(manager->IsInitialized());
    EXPECT_TRUE(manager->CurrentAdvertisement()->IsInterstitialReady());
    EXPECT_TRUE(manager->CurrentAdvertisement()->IsVideoReady());
    events.clear();
    return manager;
}

std::vector<std::string> AdsFixture::EventNames() const {
    std::vector<std::string> names;
    for (const auto& e : events) names.push_back(e.name);
    return names;
}

std::vector<SentEvent> AdsFixture::EventsNamed(const std::string& name) const {
    std::vector<SentEvent> out;
    for (const auto& e : events)
        if (e.name == name) out.push_back(e);
    return out;
}

AudioSourceUnit* AdsFixture::PlayMusic() {
    // The manager's audioSourcePool refers to the child by the name "Pool", so the two names must
    // be changed together.
    const nlohmann::json object = nlohmann::json::parse(R"({
        "name": "SoundManager",
        "components": [{"type": "SoundManager", "fields": {
            "soundDatabase": {"audioTracks": ["main_theme"], "soundEffects": ["coin"]},
            "audioSourcePool": {"ref": "Pool"}}}],
        "children": [{"name": "Pool", "components": [{"type": "AudioSourcePool", "fields": {
            "trackSourcesLimit": 2, "sfxSourcesLimit": 2,
            "audioTrackMixer": "Audio/MusicMixer", "sfxMixer": "Audio/SfxMixer"}}]}]})");
    engine::BuildObject(object, nullptr, "AdsTestSupport", "");
    SoundManager::Instance()->PlayMainAudio("main_theme");
    AudioSourceUnit* music = SoundManager::Instance()->audioSourcePool->MainTrackUnit();
    EXPECT_TRUE(music && music->IsPlaying());
    return music;
}
