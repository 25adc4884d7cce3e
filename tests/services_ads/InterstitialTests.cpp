// Interstitials: the completed-levels gate, the locks on real time, the
// events around a show, and the reload polling.
#include "AdsTestSupport.h"

#include "core/time/TimeManager.h"
#include "services/ads/DummyAdvertisement.h"

#include "engine/core/Time.h"

using E = engine::MediationShowEvent;

class InterstitialTest : public AdsFixture {};

TEST_F(InterstitialTest, NoInterstitialNorEventBeforeEnoughCompletedLevels) {
    struct Case {
        int completed;
        bool shown;
    };
    // The rules ask for two completed levels: 1 is the last count refused and 2 the first allowed.
    for (Case c : {Case{0, false}, Case{1, false}, Case{2, true}, Case{5, true}}) {
        SCOPED_TRACE(c.completed);
        // Each case needs its own game, or the level count and the lock left by a shown advert
        // would carry over.
        FreshGame();
        AdvertisementManager* ads = ReadyManager();
        CompleteLevels(c.completed);
        ads->ShowInterstitial("finish_win_screen");
        EXPECT_EQ(Sdk()->ShowRequestCount(kInter), c.shown ? 1 : 0);
        if (c.shown)
            EXPECT_EQ(EventNames(), (std::vector<std::string>{"video_ads_available", "video_ads_started"}));
        else
            EXPECT_TRUE(events.empty());
    }
}

TEST_F(InterstitialTest, AShownInterstitialSendsItsEventsPausesSoundUntilDisplayedAndReloads) {
    AdvertisementManager* ads = ReadyManager();
    CompleteLevels(2);
    int finished = 0;
    ads->ShowInterstitial("finish_lose_screen", [&](bool shown) {
        EXPECT_TRUE(shown);
        ++finished;
    });
    // The sound is paused inside the call itself, before a frame has put the advert on the screen.
    EXPECT_TRUE(ads->IsGameSoundPaused());
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].Text("ad_type"), "Interstitial");
    EXPECT_EQ(events[0].Text("placement"), "finish_lose_screen");
    EXPECT_EQ(events[0].Text("result"), "success");
    EXPECT_EQ(events[0].Text("connection"), "True");
    EXPECT_EQ(events[1].Text("result"), "start");
    Frames(1); // the advert is on the screen: it counts as shown
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(ads->IsGameSoundPaused());
    ASSERT_EQ(EventsNamed("video_ads_watch").size(), 1u);
    // Taken as a copy: EventsNamed returns a temporary vector, and a reference to its element
    // would dangle after this line.
    const SentEvent watch = EventsNamed("video_ads_watch")[0];
    EXPECT_EQ(watch.Text("result"), "watched");
    // The level record follows the advert's own four parameters.
    std::vector<std::string> keys;
    // Keys are gathered in stored order because the comparison below checks their sequence as well
    // as their presence.
    for (const auto& [key, value] : watch.parameters) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"ad_type", "placement", "result", "connection", "level_number",
                                              "level_name", "level_count", "level_diff", "level_loop",
                                              "level_random", "level_type", "game_mode"}));
    Seconds(4); // hidden later, and a new one loaded
    // Hiding the advert must not call the callback a second time.
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(ads->CurrentAdvertisement()->IsInterstitialReady());
}

TEST_F(InterstitialTest, EveryAdvertLocksInterstitialsForRealSecondsWhateverTheTimeScale) {
    for (bool afterRewarded : {false, true}) {
        SCOPED_TRACE(afterRewarded ? "after a rewarded video" : "after an interstitial");
        FreshGame();
        AdvertisementManager* ads = ReadyManager();
        CompleteLevels(3);
        if (afterRewarded)
            ads->ShowVideo([](bool) {}, "get_money");
        else
            ads->ShowInterstitial("finish_win_screen");
        while (ads->IsShowing()) Frames(1); // the lock starts as the advert ends
        engine::Time::SetTimeScale(0.1f);  // slow motion must not stretch it
        // One second short of the 30 s lock. At scale 0.1 only about 3 game seconds pass here, so
        // a lock counted in game time would still hold after the next wait, which brings real time
        // to 30.1 s.
        Seconds(29);
        events.clear();
        // Read after the first advert: it is already 1 when that was an interstitial and 0 when it
        // was a rewarded video, so the checks compare against it and not a fixed number.
        const int shownBefore = Sdk()->ShowRequestCount(kInter);
        ads->ShowInterstitial("finish_win_screen"); // locked: silently nothing
        EXPECT_TRUE(events.empty());
        EXPECT_EQ(Sdk()->ShowRequestCount(kInter), shownBefore);
        Seconds(1.1f);
        ads->ShowInterstitial("finish_win_screen");
        EXPECT_EQ(Sdk()->ShowRequestCount(kInter), shownBefore + 1);
        engine::Time::SetTimeScale(1);
    }
}

TEST_F(InterstitialTest, TheStartLockHoldsInterstitialsFromStartUp) {
    rules->startAdLockDuration = 20;
    AdvertisementManager* ads = ReadyManager();
    CompleteLevels(2);
    EXPECT_FALSE(ads->CanShowAd());
    // ReadyManager has used about 0.67 s, so this reaches 19.67 s of the 20 s lock. The 1.5 s
    // further down take it past the end.
    Seconds(19);
    ads->ShowInterstitial("finish_win_screen");
    EXPECT_TRUE(events.empty());
    Seconds(1.5f);
    EXPECT_TRUE(ads->CanShowAd());
    ads->ShowInterstitial("finish_win_screen");
    EXPECT_EQ(Sdk()->ShowRequestCount(kInter), 1);
}

TEST_F(InterstitialTest, ANotLoadedInterstitialIsReportedNotAvailableAndLoadedAgain) {
    // Scripted before the manager exists, so that its first load takes the failure. The list holds
    // one result, and the next load succeeds.
    Sdk()->ScriptLoadResults(kInter, {engine::MediationLoadResult::Failed});
    AdvertisementManager* ads = MakeManager();
    // Long enough for the first load to have failed, but well before the five-second poll would
    // ask again.
    Seconds(1);
    events.clear();
    CompleteLevels(2);
    // Starts as true, so reading false after the call proves that the callback ran, and ran before
    // ShowInterstitial returned.
    bool finished = true;
    ads->ShowInterstitial("finish_win_screen", [&](bool shown) { finished = shown; });
    EXPECT_FALSE(finished);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"video_ads_available"}));
    EXPECT_EQ(events[0].Text("result"), "not_available");
    EXPECT_FALSE(ads->IsGameSoundPaused());
    // 31 frames are the half-second load and one frame over.
    Frames(31); // the load the request asked for
    EXPECT_TRUE(ads->CurrentAdvertisement()->IsInterstitialReady());
}

TEST_F(InterstitialTest, ABackEndThatFailsToLoadIsAskedAgainEveryFiveRealSeconds) {
    Sdk()->ScriptLoadResults(kInter, {engine::MediationLoadResult::Failed, engine::MediationLoadResult::Failed});
    MakeManager();
    Frames(1); // up: the first load is asked for
    EXPECT_EQ(Sdk()->LoadRequestCount(kInter), 1);
    // Stops just before the first five-second poll, and the 0.2 s after it steps across. The next
    // 5 s reach the second poll, which makes the third request, the first one not scripted to
    // fail.
    Seconds(4.9f);
    EXPECT_EQ(Sdk()->LoadRequestCount(kInter), 1);
    Seconds(0.2f);
    EXPECT_EQ(Sdk()->LoadRequestCount(kInter), 2);
    Seconds(5);
    EXPECT_EQ(Sdk()->LoadRequestCount(kInter), 3);
    Seconds(1);
    EXPECT_TRUE(AdvertisementManager::Instance()->CurrentAdvertisement()->IsInterstitialReady());
    Seconds(10); // loaded: the polls only look
    EXPECT_EQ(Sdk()->LoadRequestCount(kInter), 3);
}

TEST_F(InterstitialTest, WithoutABackEndEveryInterstitialIsNotAvailable) {
    // With no settings for the platform the manager falls back to the DummyAdvertisement.
    rules->platformSettings._android = nullptr;
    AdvertisementManager* ads = MakeManager();
    EXPECT_TRUE(dynamic_cast<DummyAdvertisement*>(ads->CurrentAdvertisement()));
    EXPECT_TRUE(ads->IsInitialized()); // the dummy is up at once
    // Opens the level gate, as a request refused there sends no event. Here the availability event
    // must be sent, without a started event after it.
    CompleteLevels(2);
    ads->ShowInterstitial("finish_win_screen");
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"video_ads_available"}));
    EXPECT_EQ(events[0].Text("result"), "not_available");
}
