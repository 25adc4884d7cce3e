// The attribution wrapper: the start with the developer key, the two static
// events and what raises them, and the key staying out of the log.
#include "AnalyticsTestSupport.h"

#include "services/analytics/AnalyticsEvents.h"
#include "services/analytics/AttributionAnalytics.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/platform/AttributionSdk.h"
#include "engine/platform/OfflineAttributionSdk.h"

using engine::DeepLinkStatus;

namespace {
/// Subscribes to both static events for the life of a test and records what they carry.
struct EventRecorder {
    std::vector<engine::AttributionDictionary> conversions;
    std::vector<std::string> deepLinks;
    // Returned by AddListener and needed again in the destructor to remove exactly these two
    // listeners.
    int conversionToken, deepLinkToken;
    EventRecorder() {
        // Both listeners capture this, so a recorder must stay where it was built; a copy would
        // hold the same tokens and remove the original's listeners.
        conversionToken = AttributionAnalytics::OnConversionDataFetch.AddListener(
            [this](const engine::AttributionDictionary& d) { conversions.push_back(d); });
        deepLinkToken = AttributionAnalytics::OnDeepLinkFetch.AddListener([this](const std::string& v) { deepLinks.push_back(v); });
    }
    // The events are static and outlive both the engine and the test. A listener left behind would
    // write into a dead recorder and count as a subscriber in later tests.
    ~EventRecorder() {
        AttributionAnalytics::OnConversionDataFetch.RemoveListener(conversionToken);
        AttributionAnalytics::OnDeepLinkFetch.RemoveListener(deepLinkToken);
    }
};

// An SDK argument object that is not a DeepLinkEventArgs, for the case where the kind does not
// match.
struct OtherArgs : engine::SdkEventArgs {};
} // namespace

class AttributionAnalyticsTest : public AnalyticsFixture {
protected:
    // Looked up at each use and not kept, since some tests restart the engine. Offline() must not
    // be null here.
    engine::OfflineAttributionSdk& Sdk() { return *engine::AttributionSdk::Offline(); }
};

TEST_F(AttributionAnalyticsTest, InitializeSdkHandsTheSettingsKeyToTheSdkAndStartsItOnce) {
    AttributionAnalytics* attribution = AttributionAnalytics::Instance();
    ASSERT_TRUE(attribution->data) << "the shipped Settings/AttributionAnalyticsData";
    EXPECT_FALSE(attribution->IsSdkStarted());
    attribution->InitializeSdk();
    EXPECT_TRUE(attribution->IsSdkStarted());
    EXPECT_TRUE(Sdk().IsStarted());
    EXPECT_EQ(Sdk().DeveloperKey(), attribution->data->attributionDevKey);
    // Without this check the comparison above would also pass with two empty keys.
    EXPECT_FALSE(Sdk().DeveloperKey().empty());

    attribution->InitializeSdk();
    EXPECT_EQ(Sdk().StartCount(), 1);
    // The recorder listens to the wrapper, not to the SDK: had the wrapper subscribed twice, this
    // one link would be recorded twice.
    EventRecorder events;
    Sdk().ScriptDeepLink(DeepLinkStatus::Found, "reward_coins_500");
    EXPECT_EQ(events.deepLinks.size(), 1u) << "subscribed to the SDK once";
}

TEST_F(AttributionAnalyticsTest, BothConversionCallbacksRaiseTheDictionaryAndBothFailuresNothing) {
    EventRecorder events;
    AttributionAnalytics::Instance()->InitializeSdk();
    Sdk().ScriptConversionDataSuccess(R"({"af_status":"Non-organic","media_source":"video","is_first_launch":true})");
    Sdk().ScriptConversionDataFail("timeout");
    Sdk().ScriptAppOpenAttribution(R"({"link":"ragdoll://reward","depth":2})");
    Sdk().ScriptAppOpenAttributionFailure("no link");

    // The two failures add nothing, so index 0 is the conversion data and index 1 the app-open
    // attribution. JSON types survive: true compares as a boolean, 2 as a number.
    ASSERT_EQ(events.conversions.size(), 2u);
    EXPECT_EQ(events.conversions[0].at("af_status"), "Non-organic");
    EXPECT_EQ(events.conversions[0].at("is_first_launch"), true);
    EXPECT_EQ(events.conversions[1].at("link"), "ragdoll://reward");
    EXPECT_EQ(events.conversions[1].at("depth"), 2);
    EXPECT_TRUE(events.deepLinks.empty());
}

TEST_F(AttributionAnalyticsTest, ConversionDataScriptedBeforeTheStartArrivesAtTheStart) {
    EventRecorder events;
    AttributionAnalytics* attribution = AttributionAnalytics::Instance();
    // Fetching the instance does not start the SDK, so the data is held back until InitializeSdk;
    // the recorder must be listening before that call.
    Sdk().ScriptConversionDataSuccess(R"({"af_status":"Organic"})");
    EXPECT_TRUE(events.conversions.empty());
    attribution->InitializeSdk();
    ASSERT_EQ(events.conversions.size(), 1u);
    EXPECT_EQ(events.conversions[0].at("af_status"), "Organic");
}

TEST_F(AttributionAnalyticsTest, WithNobodySubscribedConversionDataIsNotEvenRead) {
    AttributionAnalytics::Instance()->InitializeSdk();
    engine::LogCapture log;
    Sdk().ScriptConversionDataSuccess("not json"); // would warn if converted
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);

    // The same text with a listener present: conversion is tried and gives one warning, and the
    // event is still raised, with an empty dictionary.
    EventRecorder events;
    Sdk().ScriptConversionDataSuccess("not json");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    ASSERT_EQ(events.conversions.size(), 1u);
    EXPECT_TRUE(events.conversions[0].empty());
}

TEST_F(AttributionAnalyticsTest, OnlyAFoundDeepLinkRaisesItsValue) {
    struct Case {
        const char* what;
        std::shared_ptr<const engine::SdkEventArgs> args;
        std::vector<std::string> raised;
    };
    // {""} expects one event with an empty value, {} expects no event: a found link is raised even
    // when empty, and the other statuses stay silent even with a value.
    const std::vector<Case> cases = {
        {"found", std::make_shared<engine::DeepLinkEventArgs>(DeepLinkStatus::Found, "reward_skin_7"), {"reward_skin_7"}},
        {"found, empty", std::make_shared<engine::DeepLinkEventArgs>(DeepLinkStatus::Found, ""), {""}},
        {"not found", std::make_shared<engine::DeepLinkEventArgs>(DeepLinkStatus::NotFound, "reward_skin_7"), {}},
        {"error", std::make_shared<engine::DeepLinkEventArgs>(DeepLinkStatus::Error, "reward_skin_7"), {}},
        {"arguments of another kind", std::make_shared<OtherArgs>(), {}},
        {"no arguments", nullptr, {}},
    };
    AttributionAnalytics::Instance()->InitializeSdk();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built per case and destroyed at its end, so no links carry over.
        EventRecorder events;
        Sdk().ScriptDeepLinkEvent(c.args);
        EXPECT_EQ(events.deepLinks, c.raised);
        EXPECT_TRUE(events.conversions.empty());
    }
}

TEST_F(AttributionAnalyticsTest, AMissingSettingOrKeyIsAnErrorNamingItAndTheSdkStillStarts) {
    struct Case {
        const char* what;
        std::function<void(AttributionAnalytics&)> arrange;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"no settings asset", [](AttributionAnalytics& a) { a.data = nullptr; }, "AttributionAnalytics: data:"},
        {"an empty key",
         [](AttributionAnalytics& a) {
             auto data = std::make_shared<AttributionAnalyticsData>();
             a.data = data;
         },
         "attributionDevKey: empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // InitializeSdk starts the SDK once per wrapper, so each case needs a new one.
        StartEngine();
        engine::LogCapture log;
        AttributionAnalytics* attribution = AttributionAnalytics::Instance();
        // Runs after Instance() has provided the shipped settings and before InitializeSdk reads
        // them.
        c.arrange(*attribution);
        attribution->InitializeSdk();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.error));
        EXPECT_TRUE(attribution->IsSdkStarted());
        EXPECT_TRUE(Sdk().IsStarted());
        EXPECT_TRUE(Sdk().DeveloperKey().empty());
    }
}

TEST_F(AttributionAnalyticsTest, TheDeveloperKeyNeverReachesTheLog) {
    engine::LogCapture log;
    AttributionAnalytics* attribution = AttributionAnalytics::Instance();
    ASSERT_TRUE(attribution->data);
    // A copy, as the engine restart below replaces the wrapper it came from.
    const std::string key = attribution->data->attributionDevKey;
    // An empty key would be found in every message, and a very short one could match by chance.
    ASSERT_GE(key.size(), 8u);
    {
        // With a listener present the conversion data is really converted, so the broken text
        // below also adds its warning to the log under test.
        EventRecorder events;
        AnalyticsManager* analytics = AnalyticsManager::Instance(); // the log back end is on
        attribution->InitializeSdk();
        attribution->InitializeSdk();
        Sdk().ScriptConversionDataSuccess(R"({"af_status":"Organic"})");
        Sdk().ScriptConversionDataSuccess("{broken");
        Sdk().ScriptAppOpenAttributionFailure("failed");
        Sdk().ScriptDeepLink(DeepLinkStatus::Found, "reward_coins_500");
        analytics->SendEvent("level_start", AnalyticsEvents::LevelStartParameters({}));
        analytics->ForceSendAllEvents();
        // A second SDK start, as after a restart of the run.
        StartEngine();
        AttributionAnalytics::Instance()->InitializeSdk();
    }
    // Guards against an empty log, with which the loop would pass without checking anything.
    ASSERT_FALSE(log.Entries().empty());
    for (const auto& entry : log.Entries()) EXPECT_EQ(entry.message.find(key), std::string::npos) << entry.message;
}

TEST_F(AttributionAnalyticsTest, ADestroyedWrapperIsNoLongerCalledBack) {
    EventRecorder events;
    AttributionAnalytics* attribution = AttributionAnalytics::Instance();
    attribution->InitializeSdk();
    // The recorder listens to the static events and the SDK stays in use, so a callback still
    // reaching the destroyed wrapper would show up as a recorded value.
    engine::DestroyImmediate(attribution->GetSceneObject());
    Sdk().ScriptDeepLink(DeepLinkStatus::Found, "reward_coins_500");
    Sdk().ScriptConversionDataSuccess(R"({"af_status":"Organic"})");
    EXPECT_TRUE(events.deepLinks.empty());
    EXPECT_TRUE(events.conversions.empty());
}
