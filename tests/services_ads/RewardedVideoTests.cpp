// Rewarded videos: every order in which the SDK may report pays exactly as
// it should, exactly once; one advert at a time; no network; no video.
#include "AdsTestSupport.h"

#include "media/sound/SoundManager.h"

#include "engine/log/Log.h"
#include "engine/mobile/NetworkReachability.h"

using E = engine::MediationShowEvent;

// Shows rewarded videos through AdvertisementManager while a scripted SDK reports their events in
// various orders, and checks the callback, the analytics events, the game sound and the number of
// shows asked of the SDK. A request is refused at once or leads to a show. A show's callback
// reports true if the reward came, and false once the grace after a close or the time limit has
// run out. Rules are changed before the manager is made, and scripts are set before the show they
// apply to.
class RewardedVideoTest : public AdsFixture {
protected:
    // The callbacks are kept as a list rather than one flag, so a missing answer and a repeated
    // answer both differ from a single correct one.
    struct Outcome {
        std::vector<bool> callbacks;
        std::string watchResult;
    };
    /// Shows one rewarded video with `script` and waits long enough for
    /// anything (grace, time limit) to have happened.
    Outcome Run(const engine::MediationShowScript& script) {
        AdvertisementManager* ads = ReadyManager();
        Sdk()->ScriptShow(kRewarded, script);
        Outcome outcome;
        ads->ShowVideo([&](bool watched) { outcome.callbacks.push_back(watched); }, "get_money");
        Seconds(15);
        auto watch = EventsNamed("video_ads_watch");
        EXPECT_EQ(watch.size(), 1u);
        // EXPECT_EQ does not stop the method, so the guard keeps a run without a watch event from
        // indexing an empty list.
        if (!watch.empty()) outcome.watchResult = watch[0].Text("result");
        EXPECT_FALSE(ads->IsShowing());
        EXPECT_FALSE(ads->IsGameSoundPaused());
        return outcome;
    }
};

TEST_F(RewardedVideoTest, EveryReportOrderPaysExactlyOnceAndOnlyWhenTheRewardCame) {
    struct Case {
        const char* name;
        engine::MediationShowScript script;
        bool pays;
    };
    // Delays add up from step to step. With a grace of 1 s, Hidden at 1 s leaves time until 2 s:
    // the reward at 1.4 s pays and the one at 4 s is too late. The last case repeats both events
    // in the same moment and still expects one payment.
    const std::vector<Case> cases = {
        {"displayed, reward, hidden", {{E::Displayed}, {E::RewardReceived, 1}, {E::Hidden, 0.5f}}, true},
        {"displayed, hidden, reward within the grace", {{E::Displayed}, {E::Hidden, 1}, {E::RewardReceived, 0.4f}}, true},
        {"displayed, hidden, reward after the grace", {{E::Displayed}, {E::Hidden, 1}, {E::RewardReceived, 3}}, false},
        {"displayed, hidden", {{E::Displayed}, {E::Hidden, 1}}, false},
        {"display failed", {{E::DisplayFailed}}, false},
        {"silence", {}, false},
        {"reward twice, hidden twice", {{E::Displayed}, {E::RewardReceived, 1}, {E::RewardReceived}, {E::Hidden}, {E::Hidden}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Run expects a single video_ads_watch event, so what the previous case recorded must not
        // carry over.
        FreshGame();
        Outcome outcome = Run(c.script);
        // Comparing with a list of one checks the value and the number of callbacks together.
        EXPECT_EQ(outcome.callbacks, std::vector<bool>{c.pays});
        EXPECT_EQ(outcome.watchResult, c.pays ? "watched" : "canceled");
    }
}

TEST_F(RewardedVideoTest, ACloseWithoutRewardWaitsOnlyTheGraceBeforeReporting) {
    AdvertisementManager* ads = ReadyManager();
    Sdk()->ScriptShow(kRewarded, {{E::Displayed}, {E::Hidden, 1}});
    std::vector<bool> callbacks;
    ads->ShowVideo([&](bool watched) { callbacks.push_back(watched); }, "choose_reward");
    // The answer is due at 2 s, so nothing has come at 1.9 s and the refusal is there at 2.1 s.
    Seconds(1.9f); // hidden at 1 s, grace of 1 s
    EXPECT_TRUE(callbacks.empty());
    Seconds(0.2f);
    EXPECT_EQ(callbacks, std::vector<bool>{false});
}

TEST_F(RewardedVideoTest, AShowThatNeverReportsEndsAtTheTimeLimitAndBringsTheSoundBack) {
    rules->showResultTimeout = 10;
    AdvertisementManager* ads = ReadyManager();
    AudioSourceUnit* music = PlayMusic();
    Sdk()->ScriptShow(kRewarded, {});
    // Capturing begins before the show, so the warning written at the time limit is caught. It
    // names the placement.
    engine::LogCapture log;
    std::vector<bool> callbacks;
    ads->ShowVideo([&](bool watched) { callbacks.push_back(watched); }, "idle_popup_collect");
    EXPECT_TRUE(music->IsPaused());
    // The limit is 10 s, and the checks stand at 9.9 s and 10.1 s. The music stays paused for the
    // whole wait and returns together with the callback.
    Seconds(9.9f);
    EXPECT_TRUE(callbacks.empty());
    EXPECT_TRUE(music->IsPaused());
    Seconds(0.2f);
    EXPECT_EQ(callbacks, std::vector<bool>{false});
    EXPECT_FALSE(music->IsPaused());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "idle_popup_collect gave no result"));
    // The next video plays normally: the abandoned show does not block it.
    Seconds(1);
    // The callback adds to the same list, so the final list also shows that the abandoned show
    // gave no second answer.
    ads->ShowVideo([&](bool watched) { callbacks.push_back(watched); }, "idle_popup_collect");
    Seconds(6);
    EXPECT_EQ(callbacks, (std::vector<bool>{false, true}));
}

TEST_F(RewardedVideoTest, AVideoAskedForWhileAnAdvertPlaysIsRefusedAtOnce) {
    AdvertisementManager* ads = ReadyManager();
    CompleteLevels(5);
    AudioSourceUnit* music = PlayMusic();
    std::vector<std::string> results;
    ads->ShowVideo([&](bool w) { results.push_back(std::string("first:") + (w ? "yes" : "no")); }, "get_money");
    ads->ShowVideo([&](bool w) { results.push_back(std::string("second:") + (w ? "yes" : "no")); }, "get_money");
    // No time has passed, so the refusal came inside the second call, while the first video still
    // awaits its result.
    EXPECT_EQ(results, std::vector<std::string>{"second:no"});
    ads->ShowInterstitial("finish_win_screen"); // nothing either
    // Refused requests reach neither the started event nor the SDK, so the counts stay at the
    // first video alone.
    EXPECT_EQ(EventsNamed("video_ads_started").size(), 1u);
    EXPECT_EQ(Sdk()->ShowRequestCount(kRewarded), 1);
    EXPECT_EQ(Sdk()->ShowRequestCount(kInter), 0);
    EXPECT_TRUE(music->IsPaused());
    Seconds(6);
    EXPECT_EQ(results, (std::vector<std::string>{"second:no", "first:yes"}));
    EXPECT_FALSE(music->IsPaused()); // one pause, one resume
}

TEST_F(RewardedVideoTest, WithoutNetworkTheRequestIsReportedThenRefused) {
    AdvertisementManager* ads = ReadyManager();
    // The network goes after the manager is ready, so a video is already loaded and the missing
    // connection alone causes the refusal.
    engine::NetworkReachability::Set(engine::NetworkReachabilityKind::NotReachable);
    std::vector<bool> callbacks;
    ads->ShowVideo([&](bool watched) { callbacks.push_back(watched); }, "free_reward_for_ad");
    EXPECT_EQ(callbacks, std::vector<bool>{false});
    // An ASSERT, since the lines below read the first event by index.
    ASSERT_EQ(EventNames(), std::vector<std::string>{"video_ads_available"});
    EXPECT_EQ(events[0].Text("connection"), "False");
    EXPECT_EQ(events[0].Text("ad_type"), "Rewarded");
    EXPECT_EQ(Sdk()->ShowRequestCount(kRewarded), 0);
}

TEST_F(RewardedVideoTest, WithoutAVideoTheRequestIsRefusedAndAVideoIsLoaded) {
    // One failure is queued, so the first load fails and the following one takes the default
    // result.
    Sdk()->ScriptLoadResults(kRewarded, {engine::MediationLoadResult::Failed});
    AdvertisementManager* ads = MakeManager();
    // One second covers the start and the failed load. The events up to then are dropped so that
    // the request's own event stands first.
    Seconds(1);
    events.clear();
    std::vector<bool> callbacks;
    ads->ShowVideo([&](bool watched) { callbacks.push_back(watched); }, "chest_room_add_slots");
    EXPECT_EQ(callbacks, std::vector<bool>{false});
    EXPECT_EQ(events[0].Text("result"), "not_available");
    // A load takes half a second, so 0.6 s is enough for the new video. The test asks for no load
    // itself.
    Seconds(0.6f);
    EXPECT_TRUE(ads->CurrentAdvertisement()->IsVideoReady());
}

TEST_F(RewardedVideoTest, RewardedVideosIgnoreTheLevelGateTheLockAndTheDisabledSwitch) {
    // The lock of 60 s outlasts the whole test, so the video is shown with the lock, the disabled
    // switch and zero completed levels all in force.
    rules->startAdLockDuration = 60;
    AdvertisementManager* ads = ReadyManager();
    ads->SetIsAdsDisabled(true);
    CompleteLevels(0);
    std::vector<bool> callbacks;
    ads->ShowVideo([&](bool watched) { callbacks.push_back(watched); }, "ad_skin_increase_progress");
    Seconds(6);
    EXPECT_EQ(callbacks, std::vector<bool>{true});
}

TEST_F(RewardedVideoTest, WithoutABackEndThereIsNoVideo) {
    // Without platform settings there is nothing to create a back end from. The request is still
    // reported as an availability event before its refusal.
    rules->platformSettings._android = nullptr;
    AdvertisementManager* ads = MakeManager();
    std::vector<bool> callbacks;
    ads->ShowVideo([&](bool watched) { callbacks.push_back(watched); }, "get_money");
    EXPECT_EQ(callbacks, std::vector<bool>{false});
    EXPECT_EQ(EventNames(), std::vector<std::string>{"video_ads_available"});
}
