// The ad-mediation SDK stand-in: initialization, scripted loads and shows,
// the simulated advert a player sees in the window, and banners.
#include "../support/EngineFixture.h"

#include "engine/log/Log.h"
#include "engine/mobile/MediationSdk.h"
#include "engine/mobile/OfflineMediationSdk.h"
#include "engine/mobile/SimulatedAdView.h"
#include "engine/mobile/SimulatedBannerView.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

#include <string>
#include <vector>

using namespace engine;
using E = MediationShowEvent;

namespace {
// Drives the offline SDK by frame counts and compares the events it raises with exact ordered
// lists. A test scripts how initialization, loads or shows turn out, asks for them and steps
// frames until the delays have run. SdkEventLog gathers the events of both full-screen formats in
// one list, so the order between formats can be checked too. The view tests replace the script
// with an advert on screen that is closed by taps. Most timings follow from 60 frames a second and
// half a second for a load.
constexpr const char* kInter = "inter-unit";
constexpr const char* kRewarded = "rewarded-unit";

/// Every event of both full-screen formats as "Format:Event:unit", in order.
struct SdkEventLog {
    std::vector<std::string> events;

    // Attaches a listener to each event of the two formats. The inner lambda takes the unit and
    // swallows the remaining arguments through auto&&..., so one shape fits events that carry
    // different extra data. The listeners capture this, so the log must outlive the SDK's use of
    // them and must not move.
    void Listen(IMediationSdk& sdk) {
        auto add = [this](const char* format, const char* what) {
            return [this, format, what](const std::string& unit, auto&&...) {
                events.push_back(std::string(format) + ":" + what + ":" + unit);
            };
        };
        sdk.Interstitial().OnAdLoaded.AddListener(add("I", "Loaded"));
        sdk.Interstitial().OnAdLoadFailed.AddListener(add("I", "LoadFailed"));
        sdk.Interstitial().OnAdDisplayed.AddListener(add("I", "Displayed"));
        sdk.Interstitial().OnAdDisplayFailed.AddListener(add("I", "DisplayFailed"));
        sdk.Interstitial().OnAdClicked.AddListener(add("I", "Clicked"));
        sdk.Interstitial().OnAdHidden.AddListener(add("I", "Hidden"));
        sdk.Rewarded().OnAdLoaded.AddListener(add("R", "Loaded"));
        sdk.Rewarded().OnAdLoadFailed.AddListener(add("R", "LoadFailed"));
        sdk.Rewarded().OnAdDisplayed.AddListener(add("R", "Displayed"));
        sdk.Rewarded().OnAdDisplayFailed.AddListener(add("R", "DisplayFailed"));
        sdk.Rewarded().OnAdClicked.AddListener(add("R", "Clicked"));
        sdk.Rewarded().OnAdHidden.AddListener(add("R", "Hidden"));
        sdk.Rewarded().OnAdReceivedReward.AddListener(add("R", "Reward"));
        // A second listener on the same event keeps the error code, which the generic text entry
        // drops. It is attached for rewarded adverts alone, so an interstitial failure leaves
        // lastErrorCode unchanged.
        sdk.Rewarded().OnAdDisplayFailed.AddListener(
            [this](const std::string&, const MediationErrorInfo& error, const MediationAdInfo&) { lastErrorCode = error.code; });
    }
    // Clearing events does not reset this, so after several failures it holds the latest code.
    int lastErrorCode = 0;
};
} // namespace

class OfflineMediationSdkTest : public EngineFixture {
protected:
    // The log is attached before a test touches the SDK, so it misses no event. It belongs to this
    // SDK instance: tests that call StartEngine again and fetch the SDK anew do not attach it a
    // second time.
    void SetUp() override {
        EngineFixture::SetUp();
        sdk = MediationSdk::Offline();
        ASSERT_TRUE(sdk);
        log.Listen(*sdk);
    }
    /// Initialized, with both units loaded.
    void Ready() {
        sdk->SetSdkKey("test-key");
        sdk->InitializeSdk();
        sdk->LoadInterstitial(kInter);
        sdk->LoadRewardedAd(kRewarded);
        Frames(60);
        ASSERT_TRUE(sdk->IsInterstitialReady(kInter));
        ASSERT_TRUE(sdk->IsRewardedAdReady(kRewarded));
        log.events.clear();
    }
    static glm::vec2 CentreOf(Component* c) { return c->GetComponent<RectTransform>()->GetWorldRect().Center(); }
    // The canvases are updated first so that the tap goes to where the component is laid out now,
    // including a button that has just become active. The result tells whether the tap was taken.
    bool TapOn(Component* c) {
        UiSystem::UpdateCanvases();
        return EventSystem::Tap(CentreOf(c));
    }

    OfflineMediationSdk* sdk = nullptr;
    SdkEventLog log;
};

TEST_F(OfflineMediationSdkTest, ReportsItsInitializationOnTheNextFrameAfterTheScriptedDelayOrNever) {
    int reports = 0;
    sdk->OnSdkInitialized().AddListener([&](const MediationSdkConfiguration& c) {
        EXPECT_TRUE(c.isSuccessfullyInitialized);
        ++reports;
    });
    sdk->InitializeSdk();
    // Initialization is not finished inside the call, even without a scripted delay, so a caller
    // can't use the SDK as ready on the same frame.
    EXPECT_FALSE(sdk->IsInitialized());
    Frames(1);
    EXPECT_TRUE(sdk->IsInitialized());
    sdk->InitializeSdk(); // a second start changes nothing
    Frames(5);
    // The listener is counted over six frames and two starts, and one report shows that the
    // repeated start raised nothing.
    EXPECT_EQ(reports, 1);

    StartEngine();
    sdk = MediationSdk::Offline();
    // The delay has to be scripted before the start. At 2 s it spans 120 frames: 119 are 1.98 s
    // and still too early, and two more make 121, or 2.02 s.
    sdk->ScriptInitialization(2.0f);
    sdk->InitializeSdk();
    Frames(119);
    EXPECT_FALSE(sdk->IsInitialized());
    Frames(2);
    EXPECT_TRUE(sdk->IsInitialized());

    StartEngine();
    sdk = MediationSdk::Offline();
    sdk->ScriptNeverInitialize();
    sdk->InitializeSdk();
    // Ten seconds pass without a result. Started and initialized are separate states, and here the
    // first stays true while the second stays false.
    Frames(600);
    EXPECT_FALSE(sdk->IsInitialized());
    EXPECT_TRUE(sdk->IsInitializationStarted());
}

TEST_F(OfflineMediationSdkTest, LoadsAskedBeforeTheInitializationStartThenAndFollowTheQueuedResults) {
    sdk->ScriptInitialization(1.0f);
    // Results are taken from the front of the queue, one for each load that runs: the first load
    // fails and the second one fills.
    sdk->ScriptLoadResults(kInter, {MediationLoadResult::Failed, MediationLoadResult::Loaded});
    sdk->InitializeSdk();
    // Asked for during the one second of initialization, so the load is held until that ends. Its
    // half second then runs from frame 60 to frame 90, which is why 89 frames leave the log empty
    // and one more brings the failure.
    sdk->LoadInterstitial(kInter);
    Frames(60 + 29); // initialized, then not quite half a second of loading
    EXPECT_TRUE(log.events.empty());
    Frames(1);
    EXPECT_EQ(log.events, (std::vector<std::string>{"I:LoadFailed:inter-unit"}));
    EXPECT_FALSE(sdk->IsInterstitialReady(kInter));
    // A failed load is not repeated by the SDK, so the caller has to ask again.
    sdk->LoadInterstitial(kInter);
    sdk->LoadInterstitial(kInter); // a load already running is not started twice
    Frames(31);
    EXPECT_EQ(log.events, (std::vector<std::string>{"I:LoadFailed:inter-unit", "I:Loaded:inter-unit"}));
    EXPECT_TRUE(sdk->IsInterstitialReady(kInter));
    // The count covers requests and not loads: the repeated request is counted although it started
    // nothing, so two loads make three requests.
    EXPECT_EQ(sdk->LoadRequestCount(kInter), 3);
    // An empty queue fills every request.
    sdk->SetDefaultLoadResult(MediationLoadResult::Failed);
    // This unit has no queued results, so the default result, just set to Failed, decides the
    // load.
    sdk->LoadRewardedAd(kRewarded);
    Frames(31);
    EXPECT_EQ(log.events.back(), "R:LoadFailed:rewarded-unit");
}

TEST_F(OfflineMediationSdkTest, ScriptedShowsDeliverTheirEventsInOrderOnRealTime) {
    Ready();
    // Each delay counts from the step before it, not from the start of the show. Displayed comes
    // at once, Hidden 1 s later and the reward 0.5 s after that, at 1.5 s in all, which the waits
    // of 60 and 30 frames follow.
    sdk->ScriptShow(kRewarded, {{E::Displayed}, {E::Hidden, 1.0f}, {E::RewardReceived, 0.5f}});
    sdk->ShowRewardedAd(kRewarded, "choose_reward");
    EXPECT_FALSE(sdk->IsRewardedAdReady(kRewarded)); // a shown advert is used up
    Frames(1);
    EXPECT_EQ(log.events, (std::vector<std::string>{"R:Displayed:rewarded-unit"}));
    Frames(60);
    EXPECT_EQ(log.events.back(), "R:Hidden:rewarded-unit");
    // The show lasts until its last scripted step, so Hidden alone does not end it while a reward
    // is still to come.
    EXPECT_TRUE(sdk->IsShowing());
    Frames(30);
    EXPECT_EQ(log.events, (std::vector<std::string>{"R:Displayed:rewarded-unit", "R:Hidden:rewarded-unit",
                                                    "R:Reward:rewarded-unit"}));
    EXPECT_FALSE(sdk->IsShowing());
    EXPECT_EQ(sdk->DisplayedCount(MediationAdFormat::Rewarded), 1);
}

TEST_F(OfflineMediationSdkTest, ShowsThatCannotHappenFailToDisplay) {
    Ready();
    sdk->ShowRewardedAd("never-loaded");
    Frames(1);
    EXPECT_EQ(log.events, (std::vector<std::string>{"R:DisplayFailed:never-loaded"}));
    EXPECT_EQ(log.lastErrorCode, -24);

    sdk->ShowInterstitial(kInter); // the default script: displayed now, hidden after 3 s
    sdk->ShowRewardedAd(kRewarded);
    // No frame has passed since the two requests, so the refusal is reported inside the call. The
    // interstitial's Displayed waits for a frame, which is why the refused rewarded unit stands
    // before it in the list below. The code also differs from that of a unit that was never
    // loaded.
    EXPECT_EQ(log.lastErrorCode, -23);
    EXPECT_TRUE(sdk->IsRewardedAdReady(kRewarded)); // not used up by the refused show
    // 200 frames are 3.33 s, enough for the interstitial's 3 s.
    Frames(200);
    EXPECT_EQ(log.events, (std::vector<std::string>{"R:DisplayFailed:never-loaded", "R:DisplayFailed:rewarded-unit",
                                                    "I:Displayed:inter-unit", "I:Hidden:inter-unit"}));
}

TEST_F(OfflineMediationSdkTest, ASilentShowReportsNothingButDoesNotHoldTheScreen) {
    Ready();
    // An empty script is a show without any events, which differs from leaving the script unset:
    // the later show without one gets the default sequence.
    sdk->ScriptShow(kRewarded, {});
    sdk->ShowRewardedAd(kRewarded);
    Frames(600);
    EXPECT_TRUE(log.events.empty());
    EXPECT_FALSE(sdk->IsShowing());
    // The silent show used up its advert, so another has to be loaded before the next one.
    sdk->LoadRewardedAd(kRewarded);
    Frames(31);
    sdk->ShowRewardedAd(kRewarded); // the default full watch
    // 400 frames are 6.67 s, long enough for the default watch, in which the reward comes before
    // Hidden.
    Frames(400);
    EXPECT_EQ(log.events, (std::vector<std::string>{"R:Loaded:rewarded-unit", "R:Displayed:rewarded-unit",
                                                    "R:Reward:rewarded-unit", "R:Hidden:rewarded-unit"}));
}

TEST_F(OfflineMediationSdkTest, TheSimulatedInterstitialClosesOnlyAfterItsCountdown) {
    sdk->SetPresentation(MediationPresentation::View);
    Ready();
    sdk->ShowInterstitial(kInter, "finish_win_screen");
    Frames(1);
    SimulatedAdView* view = sdk->CurrentView();
    ASSERT_TRUE(view);
    EXPECT_EQ(log.events, (std::vector<std::string>{"I:Displayed:inter-unit"}));
    EXPECT_EQ(view->CountdownText()->GetText(), "Close in 3 s");
    EXPECT_FALSE(view->CloseButton()->GetSceneObject()->IsActiveInHierarchy());
    // The view itself refuses an early close, so hiding the button is not the sole protection of
    // the countdown.
    view->Close(); // too early: nothing
    Frames(1);
    EXPECT_TRUE(sdk->CurrentView());
    // A click on the advert is reported but leaves the view open, and the countdown goes on.
    EXPECT_TRUE(TapOn(view->AdvertButton()));
    EXPECT_EQ(log.events.back(), "I:Clicked:inter-unit");
    // With the two frames before it, this passes the 180 frames of the 3 s countdown.
    Frames(180);
    ASSERT_TRUE(view->CloseButton()->GetSceneObject()->IsActiveInHierarchy());
    EXPECT_TRUE(TapOn(view->CloseButton()));
    EXPECT_EQ(log.events.back(), "I:Hidden:inter-unit");
    // Hidden is reported with the tap itself, while the check that the view is gone comes a frame
    // later. The view pointer must not be used after this.
    Frames(1);
    EXPECT_FALSE(sdk->CurrentView());
    EXPECT_FALSE(sdk->IsShowing());
}

TEST_F(OfflineMediationSdkTest, TheSimulatedRewardedAdvertPaysOnlyWhenClosedAfterItsCountdown) {
    sdk->SetPresentation(MediationPresentation::View);
    Ready();
    // Skipped half way: closed without a reward.
    sdk->ShowRewardedAd(kRewarded, "get_money");
    Frames(1);
    ASSERT_TRUE(sdk->CurrentView());
    EXPECT_EQ(sdk->CurrentView()->CountdownText()->GetText(), "Reward in 5 s");
    // 150 frames are 2.5 s of the 5 s countdown. Unlike the interstitial, a rewarded advert can be
    // closed early, at the price of the reward.
    Frames(150);
    EXPECT_TRUE(TapOn(sdk->CurrentView()->CloseButton()));
    EXPECT_EQ(log.events, (std::vector<std::string>{"R:Displayed:rewarded-unit", "R:Hidden:rewarded-unit"}));
    Frames(1);

    sdk->LoadRewardedAd(kRewarded);
    Frames(31);
    log.events.clear();
    sdk->ShowRewardedAd(kRewarded, "get_money");
    // One frame to display and 300 for the full 5 s, so closing now pays, with the reward reported
    // ahead of Hidden.
    Frames(1 + 300);
    ASSERT_TRUE(sdk->CurrentView());
    EXPECT_TRUE(sdk->CurrentView()->IsCompleted());
    EXPECT_TRUE(TapOn(sdk->CurrentView()->CloseButton()));
    EXPECT_EQ(log.events, (std::vector<std::string>{"R:Displayed:rewarded-unit", "R:Reward:rewarded-unit",
                                                    "R:Hidden:rewarded-unit"}));
}

TEST_F(OfflineMediationSdkTest, AnAutoClosingViewEndsByItselfAndTakesThePointerMeanwhile) {
    sdk->SetPresentation(MediationPresentation::View);
    sdk->SetViewAutoClose(true);
    // With a length of 1 s, the 62 frames of this test pass the end without a tap.
    sdk->SetViewSeconds(MediationAdFormat::Interstitial, 1.0f);
    Ready();
    sdk->ShowInterstitial(kInter);
    Frames(2);
    UiSystem::UpdateCanvases();
    // The advert has to cover the whole screen for input, not just its card. An empty result here
    // would mean that taps beside the card reach the game below.
    auto hits = EventSystem::RaycastAll({5, 5}); // a corner of the screen, outside the card
    ASSERT_FALSE(hits.empty());
    Frames(60);
    EXPECT_EQ(log.events, (std::vector<std::string>{"I:Displayed:inter-unit", "I:Hidden:inter-unit"}));
    EXPECT_FALSE(sdk->IsShowing());
}

TEST_F(OfflineMediationSdkTest, BannersAreCreatedShownAndHiddenWhereTheyWereAsked) {
    sdk->SetPresentation(MediationPresentation::View);
    Ready();
    sdk->ShowBanner("banner-unit"); // never created: refused
    EXPECT_FALSE(sdk->IsBannerShowing("banner-unit"));
    sdk->CreateBanner("banner-unit", MediationBannerPosition::TopCenter);
    sdk->SetBannerBackgroundColor("banner-unit", Color(0, 0, 0, 1));
    EXPECT_TRUE(sdk->IsBannerCreated("banner-unit"));
    EXPECT_FALSE(sdk->IsBannerShowing("banner-unit"));
    sdk->ShowBanner("banner-unit");
    Frames(1);
    auto* banner = SceneObject::Find("SimulatedBanner");
    ASSERT_TRUE(banner);
    auto* view = banner->GetComponent<SimulatedBannerView>();
    UiSystem::UpdateCanvases();
    // World rectangles grow upwards from the bottom, so y plus height reaches 720 at the top edge,
    // and a width of 1280 spans the screen.
    Rect strip = view->Strip()->GetWorldRect();
    EXPECT_NEAR(strip.y + strip.height, 720, 0.5f); // along the top edge
    EXPECT_NEAR(strip.width, 1280, 0.5f);
    EXPECT_TRUE(EventSystem::RaycastAll(strip.Center()).empty()); // the game's buttons stay reachable
    sdk->HideBanner("banner-unit");
    EXPECT_FALSE(view->IsVisible());
}

TEST_F(OfflineMediationSdkTest, TheSdkKeyIsNeverWrittenToTheLog) {
    // Capturing starts before the key is set, so messages written by the setter are covered as
    // well.
    LogCapture capture;
    sdk->SetSdkKey("k3y-that-must-stay-secret");
    sdk->InitializeSdk();
    sdk->ShowMediationDebugger();
    Frames(2);
    EXPECT_EQ(sdk->SdkKey(), "k3y-that-must-stay-secret");
    // The start of the key is searched for rather than all of it, so a shortened key in a message
    // would fail the test too.
    for (const auto& entry : capture.Entries()) EXPECT_EQ(entry.message.find("k3y-that"), std::string::npos);

    StartEngine();
    LogCapture second;
    // The restarted SDK has been given no key. It warns about that, and the second capture holds
    // messages from the new run.
    MediationSdk::Offline()->InitializeSdk();
    EXPECT_TRUE(second.Contains(LogLevel::Warning, "without an SDK key"));
}
