// The banner, the stored switch that disables adverts, and the banner
// controller that brings the banner back when adverts are enabled again.
#include "AdsTestSupport.h"

#include "services/ads/BannerController.h"

class BannerTest : public AdsFixture {};

TEST_F(BannerTest, TheBannerIsCreatedWhereTheSettingsSayAndShownWithItsEvents) {
    // Set before ReadyManager, since the banner is created from these settings while the back end
    // comes up.
    mediation->BannerPosition = engine::MediationBannerPosition::TopCenter;
    mediation->BannerBackgroundColor = engine::Color(0.1f, 0.2f, 0.3f, 1);
    AdvertisementManager* ads = ReadyManager();
    EXPECT_TRUE(Sdk()->IsBannerCreated(kBanner));
    EXPECT_EQ(Sdk()->GetBannerPosition(kBanner), engine::MediationBannerPosition::TopCenter);
    EXPECT_EQ(Sdk()->GetBannerBackgroundColor(kBanner), engine::Color(0.1f, 0.2f, 0.3f, 1));
    EXPECT_FALSE(Sdk()->IsBannerShowing(kBanner));
    EXPECT_TRUE(ads->ShowBanner("menu"));
    EXPECT_TRUE(Sdk()->IsBannerShowing(kBanner));
    // No frame has run since ShowBanner: a banner counts as watched as soon as it is shown, unlike
    // an interstitial, whose watch event waits for the display.
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"video_ads_started", "video_ads_watch"}));
    EXPECT_EQ(events[0].Text("ad_type"), "Banner");
    EXPECT_EQ(events[1].Text("result"), "watched");
    ads->HideBanner();
    EXPECT_FALSE(Sdk()->IsBannerShowing(kBanner));
}

TEST_F(BannerTest, DisablingAdvertsHidesTheBannerBlocksInterstitialsAndBannersAndIsStored) {
    AdvertisementManager* ads = ReadyManager();
    // Three levels pass the gate of two, so the interstitial refused below is held back by the
    // switch and not by the level count.
    CompleteLevels(3);
    std::vector<bool> changes;
    ads->OnAdsDisablingChanged().Add([&](bool disabled) { changes.push_back(disabled); });
    ads->ShowBanner("");
    ads->SetIsAdsDisabled(true);
    EXPECT_EQ(changes, std::vector<bool>{true});
    EXPECT_FALSE(Sdk()->IsBannerShowing(kBanner));
    // Drops the events of the banner shown above, so that the empty list below speaks only for the
    // refused requests.
    events.clear();
    EXPECT_FALSE(ads->ShowBanner(""));
    ads->ShowInterstitial("finish_win_screen");
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(ads->CanShowAd());

    // Closes the engine and starts it again without going through FreshGame, which would begin
    // with an empty save folder and lose the stored switch. The ads pointer belongs to the closed
    // game and must not be used after this.
    engine.reset();
    StartEngine(); // the switch survives a restart
    EXPECT_TRUE(AdvertisementManager::Instance()->IsAdsDisabled());
}

TEST_F(BannerTest, TheControllerFollowsTheBannerAndBringsItBackWhenAdvertsAreEnabledAgain) {
    AdvertisementManager* ads = ReadyManager();
    BannerController* banner = BannerController::Instance();
    std::vector<bool> activity;
    banner->OnBannerActivityChanged().Add([&](bool on) { activity.push_back(on); });
    banner->ShowBanner();
    banner->ShowBanner(); // already up: once
    EXPECT_TRUE(banner->IsBannerEnabled());
    EXPECT_TRUE(Sdk()->IsBannerShowing(kBanner));

    // Takes the banner down, but the controller keeps in mind that it was wanted and shows it
    // again once adverts are enabled.
    ads->SetIsAdsDisabled(true);
    EXPECT_FALSE(banner->IsBannerEnabled());
    EXPECT_FALSE(Sdk()->IsBannerShowing(kBanner));
    ads->SetIsAdsDisabled(false);
    EXPECT_TRUE(banner->IsBannerEnabled());
    EXPECT_TRUE(Sdk()->IsBannerShowing(kBanner));
    // Three changes for two ShowBanner calls and two switches: the repeated call reported nothing.
    EXPECT_EQ(activity, (std::vector<bool>{true, false, true}));

    // Hidden on purpose: enabling adverts does not bring it back.
    banner->HideBanner();
    ads->SetIsAdsDisabled(true);
    ads->SetIsAdsDisabled(false);
    EXPECT_FALSE(Sdk()->IsBannerShowing(kBanner));
    // The last false comes from HideBanner. Turning the switch on and off afterwards adds no
    // entry, as the banner was neither up nor wanted.
    EXPECT_EQ(activity, (std::vector<bool>{true, false, true, false}));
}

TEST_F(BannerTest, ABannerAskedForWhileAdvertsAreDisabledComesUpWhenTheyAreEnabled) {
    AdvertisementManager* ads = ReadyManager();
    ads->SetIsAdsDisabled(true);
    BannerController* banner = BannerController::Instance();
    // The request cannot be met yet, so the banner stays off, but it is remembered and met when
    // the switch is turned back.
    banner->ShowBanner();
    EXPECT_FALSE(banner->IsBannerEnabled());
    ads->SetIsAdsDisabled(false);
    EXPECT_TRUE(banner->IsBannerEnabled());
    EXPECT_TRUE(Sdk()->IsBannerShowing(kBanner));
}

TEST_F(BannerTest, TheBannerCanComeUpWithTheBackEnd) {
    rules->showBannerOnStart = true;
    MakeManager();
    EXPECT_FALSE(Sdk()->IsBannerShowing(kBanner));
    // The back end comes up on the first frame after the manager is made, and the banner with it.
    // The controller reports it as enabled although no one called its ShowBanner.
    Frames(1);
    EXPECT_TRUE(Sdk()->IsBannerShowing(kBanner));
    EXPECT_TRUE(BannerController::Instance()->IsBannerEnabled());
}
