// The advert settings the game ships with, on the real start-up path.
#include "AdsTestSupport.h"

#include "services/ads/MediationAdvertisement.h"

#include "engine/data/Resources.h"
#include "engine/log/Log.h"

#include <fstream>
#include <sstream>

// Checks the advert settings as loaded from the game's resources, then follows them through the
// manager and the back end to the offline SDK. The first two tests use the shipped asset, while
// the others build their own settings for the debug flag and for a settings type the back end
// can't use. Exact tuning values are left open, so the numbers may change within the stated
// limits.
class ShippedAdSettingsTest : public EngineFixture {};

TEST_F(ShippedAdSettingsTest, TheShippedRulesGateInterstitialsAndLockAfterAdverts) {
    auto rules = engine::Resources::Load<AdvertisementManagerSettings>(AdvertisementManager::DefaultSettingsPath);
    ASSERT_TRUE(rules);
    EXPECT_GE(rules->levelsCountToShowInters, 1);
    EXPECT_GT(rules->timeBetweenAds, 0);
    EXPECT_GT(rules->startAdLockDuration, 0);
    EXPECT_GT(rules->showResultTimeout, rules->timeBetweenAds); // longer than any advert
    // The rules hold the platform settings by their base type, so the cast also checks that the
    // asset names the mediation kind. It gives null for another kind, which the ASSERT stops
    // before the fields are read.
    auto mediation = std::dynamic_pointer_cast<MediationSettings>(rules->platformSettings.Value());
    ASSERT_TRUE(mediation);
    EXPECT_FALSE(mediation->UseDebug);
    EXPECT_FALSE(mediation->MediationSdkKey.empty());
    EXPECT_FALSE(mediation->InterstitialAdUnitId.empty());
    EXPECT_FALSE(mediation->RewardedAdUnitId.empty());
    EXPECT_GT(mediation->RewardedRewardGraceSeconds, 0);
}

TEST_F(ShippedAdSettingsTest, TheKeyGoesFromTheSettingsToTheSdkAndNeverToTheLog) {
    engine::LogCapture log;
    AdvertisementManager* ads = AdvertisementManager::Instance();
    // One second is enough for initialization and for the first interstitial to load, which the
    // readiness check below relies on.
    Frames(60);
    auto* backEnd = dynamic_cast<MediationAdvertisement*>(ads->CurrentAdvertisement());
    ASSERT_TRUE(backEnd);
    auto mediation = std::dynamic_pointer_cast<MediationSettings>(ads->Settings().platformSettings.Value());
    ASSERT_TRUE(mediation);
    engine::OfflineMediationSdk* sdk = engine::MediationSdk::Offline();
    EXPECT_EQ(sdk->SdkKey(), mediation->MediationSdkKey);
    EXPECT_TRUE(sdk->IsInitialized());
    EXPECT_FALSE(sdk->IsDebuggerShown());
    EXPECT_TRUE(backEnd->IsInterstitialReady());
    for (const auto& entry : log.Entries()) EXPECT_EQ(entry.message.find(mediation->MediationSdkKey), std::string::npos);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(ShippedAdSettingsTest, TheDebugFlagOpensTheMediationDebuggerOnceTheSdkIsUp) {
    auto mediation = std::make_shared<MediationSettings>();
    mediation->UseDebug = true;
    auto rules = std::make_shared<AdvertisementManagerSettings>();
    rules->platformSettings._android = mediation;
    // The component gets its settings before Instance is first asked for, so the manager starts
    // with these rules and not the shipped ones.
    engine::SceneObject::Create("AdvertisementManager")->AddComponent<AdvertisementManager>()->_settings = rules;
    AdvertisementManager::Instance();
    // The debugger waits for initialization, which ends on the next frame.
    EXPECT_FALSE(engine::MediationSdk::Offline()->IsDebuggerShown());
    Frames(1);
    EXPECT_TRUE(engine::MediationSdk::Offline()->IsDebuggerShown());
}

TEST_F(ShippedAdSettingsTest, SettingsThatAreNotForTheMediationSdkAreAnErrorNotACrash) {
    // Another kind of settings handed to the mediation back end.
    class OtherSettings : public AdvertisementSettingsBase {
    public:
        std::shared_ptr<AdvertisementImplemantationBase> NewImplementation() const override {
            return std::make_shared<MediationAdvertisement>();
        }
    };
    engine::LogCapture log;
    MediationAdvertisement backEnd;
    bool up = false;
    backEnd.Initialize(std::make_shared<OtherSettings>(), [&] { up = true; });
    // Initialization normally takes a single frame, so five frames show that the callback is not
    // merely late.
    Frames(5);
    EXPECT_FALSE(up);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "are not MediationSettings"));
}
