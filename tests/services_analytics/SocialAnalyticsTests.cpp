// The social SDK component: one copy for the run, which initialises the SDK
// and reports the app activation.
#include "../support/EngineFixture.h"

#include "services/analytics/SocialAnalytics.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/platform/OfflineSocialSdk.h"
#include "engine/platform/SocialSdk.h"

// Every test builds copies through MakeCopy and then reads the counters of the offline SDK. The
// copies also share the static isExsist flag, which is why a second copy can tell that it is not
// the first.
class SocialAnalyticsTest : public EngineFixture {
protected:
    // Looks the backend up on each call, so after StartEngine the counters belong to the new run's
    // SDK.
    engine::OfflineSocialSdk& Sdk() { return *engine::SocialSdk::Offline(); }
    engine::SceneObject* MakeCopy() {
        auto* object = engine::SceneObject::Create("SocialAnalytics");
        object->AddComponent<SocialAnalytics>();
        return object;
    }
};

TEST_F(SocialAnalyticsTest, TheFirstCopyInitialisesTheSdkAndReportsTheActivation) {
    engine::SceneObject* first = MakeCopy();
    EXPECT_TRUE(SocialAnalytics::isExsist);
    EXPECT_EQ(Sdk().InitCount(), 1);
    EXPECT_EQ(Sdk().ActivationCount(), 1);
    EXPECT_TRUE(first->IsDontDestroyOnLoad());
}

TEST_F(SocialAnalyticsTest, ASecondCopyRemovesItselfAndReportsNothing) {
    const int first = MakeCopy()->GetInstanceID();
    // Ids are kept instead of pointers, because the second object is expected to be gone by the
    // time it is looked up.
    const int second = MakeCopy()->GetInstanceID();
    Frames(1);
    EXPECT_EQ(engine::Object::FindByInstanceID(second), nullptr);
    EXPECT_NE(engine::Object::FindByInstanceID(first), nullptr);
    EXPECT_EQ(Sdk().InitCount(), 1);
    EXPECT_EQ(Sdk().ActivationCount(), 1);
}

TEST_F(SocialAnalyticsTest, AnSdkAlreadyInitialisedOnlyGetsTheActivation) {
    // Must come before MakeCopy: the component does its work while it is being added, as the
    // counters are checked without running a frame.
    Sdk().SetInitialized(true);
    MakeCopy();
    EXPECT_EQ(Sdk().InitCount(), 0);
    EXPECT_EQ(Sdk().ActivationCount(), 1);
}

TEST_F(SocialAnalyticsTest, AFailedInitialisationIsLoggedAndNothingIsReported) {
    Sdk().SetInitSucceeds(false);
    engine::LogCapture log;
    MakeCopy();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Failed to Initialize the Social SDK"));
    EXPECT_EQ(Sdk().ActivationCount(), 0);
}

TEST_F(SocialAnalyticsTest, ANewRunStartsWithoutACopy) {
    MakeCopy();
    StartEngine();
    EXPECT_FALSE(SocialAnalytics::isExsist);
    MakeCopy();
    // Each run reports one activation; a counter carried over from the first run would read 2
    // here.
    EXPECT_EQ(Sdk().ActivationCount(), 1) << "the new run's SDK got its own activation";
}
