// The generic wheel: slice angles, the forward steps to a target, a spin
// that always ends exactly on its target, the lose-streak rule, and the
// configurations and targets it refuses.
#include "../support/EngineFixture.h"

#include "meta/wheel/BaseWheel.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/storage/PreferenceStore.h"

#include <cmath>
#include <vector>

namespace {
using namespace MonetizationFramework::WheelOfFortune;

// The smallest concrete types that let the generic wheel run without game prizes or a screen, and
// a fixture that builds and turns it. Make fills a configuration, hands it to a new wheel and
// initializes it; a test then starts a spin, and SpinOut runs frames until the wheel has stopped.
// Wheel and fixture hold the same configuration object, so a test can change a rule after Make and
// the next draw or spin follows it. The wheel records its own stops, and random draws can be
// tested without turning anything.
struct TestSliceConfig : BaseWheelSliceConfiguration {
    static void Reflect(engine::Reflector<TestSliceConfig>& r) { ReflectBase(r); }
};

class TestWheelConfig : public BaseWheelConfiguration<TestSliceConfig> {
    ENGINE_TYPE(TestWheelConfig, engine::Asset)
public:
    static void Reflect(engine::Reflector<TestWheelConfig>& r) { ReflectBase(r); }
};

class TestSlice : public BaseWheelSlice<TestSliceConfig> {
    ENGINE_TYPE(TestSlice, engine::Component)
public:
    void Initialize(const TestSliceConfig&, int wheelIndex) override { index = wheelIndex; }
    int index = -1;
    static void Reflect(engine::Reflector<TestSlice>&) {}
};

class TestWheel : public BaseWheel<TestSliceConfig, TestSlice, TestWheelConfig> {
    ENGINE_TYPE(TestWheel, engine::Component)
public:
    std::vector<int> stops;
    static void Reflect(engine::Reflector<TestWheel>&) {}

protected:
    void OnStoppedOnIndex(int index) override { stops.push_back(index); }
    TestSlice* MakeSlice() override {
        auto* o = engine::SceneObject::Create("Slice");
        o->GetTransform()->SetParent(GetTransform(), false);
        return o->AddComponent<TestSlice>();
    }
};
} // namespace

ENGINE_REGISTER(TestWheelConfig)
ENGINE_REGISTER(TestSlice)
ENGINE_REGISTER(TestWheel)

namespace {
/// Degrees in [0, 360).
float Wrapped(float degrees) {
    // fmod keeps the sign of its input: -247.5 stays -247.5, and adding 360 makes it 112.5.
    float d = std::fmod(degrees, 360.0f);
    return d < 0 ? d + 360.0f : d;
}
float AngleDistance(float a, float b) {
    float d = std::fabs(Wrapped(a) - Wrapped(b));
    // Takes the shorter way round, so 359.9999 and 0 are 0.0001 apart and not almost a full turn.
    return std::min(d, 360.0f - d);
}
} // namespace

class BaseWheelTest : public EngineFixture {
protected:
    /// A wheel of `count` slices; `big` marks the exceptional ones.
    TestWheel* Make(int count, std::vector<int> big = {}, int start = 0) {
        config = std::make_shared<TestWheelConfig>();
        config->slicesCount = count;
        config->sliceConfigurations.resize(size_t(count));
        for (int i : big) config->sliceConfigurations[size_t(i)].exceptionalReward = true;
        config->rotationStartSpeed = 20;
        config->timesToRotate = 2;
        auto* w = engine::SceneObject::Create("Wheel")->AddComponent<TestWheel>();
        w->wheelConfiguration = config;
        EXPECT_TRUE(w->Initialize(start));
        return w;
    }
    /// Runs frames until the spin ends (bounded).
    int SpinOut(TestWheel* w) {
        int frames = 0;
        // The bound turns an endless spin into a failure. It leaves room for a slow one: two turns
        // and seven slices are 1035 degrees, or 10350 frames at the floor of 0.1 a frame.
        while (w->IsSpinning() && frames < 20000) {
            Frames(1);
            ++frames;
        }
        EXPECT_FALSE(w->IsSpinning()) << "the spin did not end";
        return frames;
    }
    std::shared_ptr<TestWheelConfig> config;
};

TEST_F(BaseWheelTest, EightSlicesAre45DegreesFrom67Point5) {
    TestWheel* w = Make(8, {}, 3);
    EXPECT_FLOAT_EQ(w->SliceAngle, 45.0f);
    EXPECT_FLOAT_EQ(w->StartAngle, 67.5f);
    ASSERT_EQ(w->WheelSlices.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(w->WheelSlices[size_t(i)]->index, i);
        // Angles fall as the index rises, down to -247.5 for slice 7. The transform may report
        // that as 112.5, so its angle is compared around the circle.
        EXPECT_FLOAT_EQ(w->SliceRotation(i), 67.5f - 45.0f * float(i));
        EXPECT_LT(AngleDistance(w->WheelSlices[size_t(i)]->GetTransform()->GetLocalEulerAngles().z, 67.5f - 45.0f * float(i)), 1e-3f);
    }
    // The wheel starts turned to its start slice.
    EXPECT_LT(AngleDistance(w->GetTransform()->GetLocalEulerAngles().z, 135.0f), 1e-3f);
}

TEST_F(BaseWheelTest, TheExtraRotationCountsForwardStepsWrappingPastTheLastSlice) {
    struct Case {
        int from, to;
        float degrees;
    };
    // The steps are (to - from) modulo 8, times 45: 6 to 2 is 4 steps through 7 and 0, and 7 to 0
    // is one.
    for (const Case c : {Case{6, 2, 180}, Case{2, 6, 180}, Case{0, 7, 315}, Case{7, 0, 45}, Case{5, 5, 0}}) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        TestWheel* w = Make(8, {}, c.from);
        EXPECT_FLOAT_EQ(w->GetAdditionalRotation(c.to), c.degrees);
    }
}

TEST_F(BaseWheelTest, ASpinStopsExactlyOnItsTargetOnceAndIgnoresASecondStart) {
    TestWheel* w = Make(8, {}, 6);
    ASSERT_TRUE(w->StartSpin(2));
    EXPECT_FALSE(w->StartSpin(5)); // one spin at a time
    SpinOut(w);
    EXPECT_EQ(w->stops, std::vector<int>{2});
    EXPECT_EQ(w->CurrentSliceIndex, 2);
    // From 270 the wheel turns two full rounds plus 180 to 1170, which is 90 within one circle, or
    // 2 * 45.
    EXPECT_FLOAT_EQ(w->Angle(), 90.0f);
    EXPECT_LT(AngleDistance(w->GetTransform()->GetLocalEulerAngles().z, 90.0f), 1e-3f);
}

TEST_F(BaseWheelTest, ASpinWithNothingToTurnOrACurveAtItsEndStillStopsOnTheTarget) {
    {
        SCOPED_TRACE("no turns, the same slice");
        TestWheel* w = Make(8, {}, 3);
        // Set after Make, which asks for 2 turns. With the target at the start slice the distance
        // is 0, yet the stop must still be reported.
        config->timesToRotate = 0;
        ASSERT_TRUE(w->StartSpin(3));
        SpinOut(w);
        EXPECT_EQ(w->stops, std::vector<int>{3});
        EXPECT_LT(AngleDistance(w->GetTransform()->GetLocalEulerAngles().z, 135.0f), 1e-3f);
    }
    {
        SCOPED_TRACE("a curve at 1 from the start: the speed floor of 0.1 ends it");
        TestWheel* w = Make(8, {}, 0);
        config->timesToRotate = 0;
        config->curve = engine::AnimationCurve::Constant(0, 1, 1);
        ASSERT_TRUE(w->StartSpin(1));
        const int frames = SpinOut(w);
        EXPECT_EQ(w->stops, std::vector<int>{1});
        EXPECT_GE(frames, 250); // 20 degrees in the first frame, the other 25 at 0.1 a frame
    }
}

TEST_F(BaseWheelTest, AfterABigPrizeTheNextThreeRandomStopsAreOrdinary) {
    TestWheel* w = Make(8, {0, 4});
    config->useMinLoseStreakForExceptional = true;
    config->minLoseStreak = 3;
    // sinceBig counts ordinary draws since the last big prize; -1 means none has come yet, so the
    // first may come at once.
    int bigs = 0, sinceBig = -1;
    for (int spin = 0; spin < 400; ++spin) {
        // The draw updates the streak counter itself, so no spin has to run.
        const int index = w->GetRandomStopIndex();
        const bool big = config->sliceConfigurations[size_t(index)].exceptionalReward;
        if (big) {
            EXPECT_TRUE(sinceBig < 0 || sinceBig >= 3) << "a big prize " << sinceBig << " spins after the last";
            ++bigs;
            sinceBig = 0;
        } else if (sinceBig >= 0) {
            ++sinceBig;
        }
    }
    EXPECT_GT(bigs, 25); // held back, not shut out (a quarter of the slices, one in 4 + 3 spins at most)
    // Without the rule the same wheel gives big prizes back to back.
    config->useMinLoseStreakForExceptional = false;
    int backToBack = 0;
    bool last = false;
    for (int spin = 0; spin < 400; ++spin) {
        const bool big = config->sliceConfigurations[size_t(w->GetRandomStopIndex())].exceptionalReward;
        if (big && last) ++backToBack;
        last = big;
    }
    // With a quarter of the draws big, about 1 pair in 16 is big twice, some 25 in 400 spins.
    EXPECT_GT(backToBack, 0);
}

TEST_F(BaseWheelTest, TheFirstSpinMayBringABigPrize) {
    // Both slices are big, so the draw is a big prize whatever the random number.
    TestWheel* w = Make(2, {0, 1});
    config->useMinLoseStreakForExceptional = true;
    config->minLoseStreak = 3;
    EXPECT_FALSE(engine::PreferenceStore::HasKey("LoseStreakCounter"));
    w->GetRandomStopIndex(); // the counter defaults to the minimum: nothing held back
    EXPECT_EQ(engine::PreferenceStore::GetInt("LoseStreakCounter", -1), 0);
}

TEST_F(BaseWheelTest, AWheelOfOnlyBigPrizesStillStops) {
    // After the first prize the rule holds back every slice there is, so the draw has to settle
    // for a big one and not wait for an ordinary one.
    TestWheel* w = Make(4, {0, 1, 2, 3});
    config->useMinLoseStreakForExceptional = true;
    config->minLoseStreak = 3;
    for (int spin = 0; spin < 6; ++spin) {
        ASSERT_TRUE(w->StartSpin(-1));
        SpinOut(w);
    }
    EXPECT_EQ(w->stops.size(), 6u);
}

TEST_F(BaseWheelTest, BadConfigurationsAndTargetsAreRefused) {
    engine::LogCapture log;
    auto* w = engine::SceneObject::Create("Wheel")->AddComponent<TestWheel>();
    EXPECT_FALSE(w->Initialize(0));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "wheelConfiguration is not set"));
    w->wheelConfiguration = std::make_shared<TestWheelConfig>();
    EXPECT_FALSE(w->Initialize(0));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "slicesCount 0 must be at least 1"));
    w->wheelConfiguration->slicesCount = 8;
    w->wheelConfiguration->sliceConfigurations.resize(6);
    EXPECT_FALSE(w->Initialize(0));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "slicesCount 8 does not match the 6 sliceConfigurations"));
    EXPECT_FALSE(w->StartSpin(0)); // never initialized

    TestWheel* good = Make(8);
    // 8 is the first index past the end; a refused target leaves the wheel at rest with no stop
    // recorded.
    EXPECT_FALSE(good->StartSpin(8));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "spin target 8 is outside 0..7"));
    EXPECT_FALSE(good->IsSpinning());
    EXPECT_TRUE(good->stops.empty());
}
