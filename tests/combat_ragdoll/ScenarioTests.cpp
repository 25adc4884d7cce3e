// The fighter lab's scenarios from data/Scenarios with the bands the
// fighters must hold. Each case runs the whole scenario headless (60 s of
// standing takes well under a second).
#include "EngineProbes.h"

#include "lab/FighterLab.h"
#include "lab/FighterPushSurvey.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

constexpr double kMaxGap = 0.02; // m, any joint, any scenario
constexpr double kFrame = 1.0 / 60;

FighterLabReport RunScenario(const std::string& name, uint64_t seed) {
    auto scenario = FighterScenario::Load(name);
    EXPECT_TRUE(scenario) << name;
    if (!scenario) return {};
    ScenarioOptions options;
    options.Scenario = name;
    options.Seed = seed;
    FighterLab lab(*scenario, options);
    EXPECT_TRUE(lab.Start()) << name;
    return lab.Run();
}

struct ScenarioCase {
    std::string name;
    uint64_t seed;
    /// Knock-outs and slow motion lean on soft drives.
    bool softDrives;
    /// The fighter faces along x.
    bool turned;
    std::function<void(const FighterLabReport&)> bands;
};

std::ostream& operator<<(std::ostream& out, const ScenarioCase& c) { return out << c.name << "/" << c.seed; }

class Scenario : public ::testing::TestWithParam<ScenarioCase> {};

TEST_P(Scenario, HoldsItsBands) {
    const ScenarioCase& c = GetParam();
    if (c.softDrives) SKIP_UNLESS_SOFT_DRIVES_HOLD();
    if (c.turned) SKIP_UNLESS_FROZEN_AXES_HOLD();
    FighterLabReport r = RunScenario(c.name, c.seed);
    EXPECT_FALSE(r.AnyNaN);
    EXPECT_LT(r.LargestJointGap, kMaxGap);
    EXPECT_EQ(r.Errors, 0);
    c.bands(r);
}

void Stands(const FighterLabReport& r) {
    EXPECT_GE(r.NotFallenFraction, 0.995);
    EXPECT_TRUE(r.Hits.empty());
    EXPECT_TRUE(r.LimpIntervals.empty());
}

/// Left alone for a minute it stands its ground: under 0.2 m over the floor
/// and under 10 steps (it used to wander 1.2 m in 80 steps).
void StandsStill(const FighterLabReport& r) {
    Stands(r);
    EXPECT_LT(r.Drift, 0.2);
    EXPECT_LT(r.StepsRight + r.StepsLeft, 10) << r.StepSequence;
}


/// At least 1 m/s along the facing (sign: forwards or back), right and left
/// steps alternating: a leg may start twice in a row in at most a fifth of the steps.
void Walks(const FighterLabReport& r, int sign) {
    EXPECT_GE(sign * r.SteerSpeed, 1.0);
    EXPECT_GE(sign * r.SteerSpeedLate, 1.0);
    EXPECT_GE(r.StepsRight, 8);
    EXPECT_GE(r.StepsLeft, 8);
    EXPECT_LE(r.StepRepeats * 5, r.StepsRight + r.StepsLeft) << r.StepSequence;
    EXPECT_GE(r.NotFallenFraction, 0.98);
}

/// Limp from `from` to `to` (game seconds, to the frame), then upright within 2 s.
void KnockedOut(const FighterLabReport& r, double from, double to) {
    ASSERT_EQ(r.LimpIntervals.size(), 1u);
    EXPECT_NEAR(r.LimpIntervals[0].first, from, kFrame);
    EXPECT_NEAR(r.LimpIntervals[0].second, to, kFrame);
    EXPECT_GE(r.TimeToStand, 0);
    EXPECT_LE(r.TimeToStand, 2.0);
    EXPECT_EQ(r.KilledEvents, 0);
}

void StrongHit(const FighterLabReport& r) {
    ASSERT_EQ(r.Hits.size(), 1u);
    EXPECT_EQ(r.Hits[0].Strength, r.MinForce); // exactly the threshold
    EXPECT_TRUE(r.Hits[0].Accepted);
    EXPECT_TRUE(r.Hits[0].KnockedOut);
    KnockedOut(r, 2, 3);
}

void WeakHit(const FighterLabReport& r) {
    ASSERT_EQ(r.Hits.size(), 1u);
    EXPECT_LT(r.Hits[0].Strength, r.MinForce);
    EXPECT_TRUE(r.Hits[0].Accepted);
    EXPECT_FALSE(r.Hits[0].KnockedOut);
    EXPECT_TRUE(r.LimpIntervals.empty());
    EXPECT_GE(r.NotFallenFraction, 0.99);
}

void DoubleHit(const FighterLabReport& r) {
    ASSERT_EQ(r.Hits.size(), 2u);
    EXPECT_TRUE(r.Hits[0].KnockedOut && r.Hits[1].KnockedOut);
    KnockedOut(r, 2, 3.8); // 1 s after the second
}

void Death(const FighterLabReport& r) {
    ASSERT_EQ(r.Hits.size(), 2u);
    EXPECT_TRUE(r.Hits[0].Accepted);
    EXPECT_TRUE(r.Hits[0].KnockedOut);
    EXPECT_FALSE(r.Hits[1].Accepted); // the corpse refuses
    EXPECT_EQ(r.KilledEvents, 1);
    EXPECT_TRUE(r.Killed);
    EXPECT_TRUE(r.BalanceStopped);
    ASSERT_EQ(r.LimpIntervals.size(), 1u);
    EXPECT_NEAR(r.LimpIntervals[0].first, 2, kFrame);
    EXPECT_NEAR(r.LimpIntervals[0].second, r.GameSeconds, kFrame); // limp to the end
}

/// Slow motion: the same events in game time; the gait's per-step amounts
/// make the steps five times larger, so only health, timing and assembly count.
void Assembled(const FighterLabReport&) {}

std::vector<ScenarioCase> Cases() {
    std::vector<ScenarioCase> cases;
    for (uint64_t seed : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) cases.push_back({"Idle", seed, false, false, StandsStill});
    // The duel levels place their fighters facing along x.
    for (uint64_t seed : {1, 2, 3}) cases.push_back({"IdleFacingX", seed, false, true, Stands});
    for (uint64_t seed : {1, 2}) cases.push_back({"PushForwardFacingX", seed, false, true, [](const FighterLabReport& r) { Walks(r, 1); }});
    for (uint64_t seed : {1, 2, 3}) {
        cases.push_back({"PushForward", seed, false, false, [](const FighterLabReport& r) { Walks(r, 1); }});
        cases.push_back({"PushBackward", seed, false, false, [](const FighterLabReport& r) { Walks(r, -1); }});
    }
    for (uint64_t seed : {1, 2}) {
        cases.push_back({"StrongHit", seed, true, false, StrongHit});
        cases.push_back({"WeakHit", seed, false, false, WeakHit});
        cases.push_back({"DoubleHit", seed, true, false, DoubleHit});
        cases.push_back({"Death", seed, true, false, Death});
    }
    for (const char* name : {"IdleSlow", "PushForwardSlow", "PushBackwardSlow"}) cases.push_back({name, 1, true, false, Assembled});
    cases.push_back({"StrongHitSlow", 1, true, false, [](const FighterLabReport& r) {
                         ASSERT_EQ(r.Hits.size(), 1u);
                         EXPECT_TRUE(r.Hits[0].KnockedOut);
                         ASSERT_EQ(r.LimpIntervals.size(), 1u);
                         EXPECT_NEAR(r.LimpIntervals[0].second - r.LimpIntervals[0].first, 1, 0.01);
                     }});
    cases.push_back({"WeakHitSlow", 1, true, false, [](const FighterLabReport& r) { EXPECT_TRUE(r.LimpIntervals.empty()); }});
    cases.push_back({"DoubleHitSlow", 1, true, false, [](const FighterLabReport& r) {
                         ASSERT_EQ(r.LimpIntervals.size(), 1u);
                         EXPECT_NEAR(r.LimpIntervals[0].second, 3.8, 0.01);
                     }});
    cases.push_back({"DeathSlow", 1, true, false, Death});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Lab, Scenario, ::testing::ValuesIn(Cases()), [](const auto& info) {
    return info.param.name + "_" + std::to_string(info.param.seed);
});

/// A shove to the torso of 70 N*s (350 N held 0.2 s), from each of eight
/// horizontal directions, while standing and while walking: the fighter
/// stays on its feet.
class Push : public ::testing::TestWithParam<const char*> {};

TEST_P(Push, ASeventyNewtonSecondShoveFromAnyDirectionLeavesTheFighterStanding) {
    auto scenario = FighterScenario::Load(GetParam());
    ASSERT_TRUE(scenario);
    ASSERT_EQ(scenario->Pushes.size(), 1u);
    ScenarioOptions options;
    options.Scenario = GetParam();
    for (int i = 0; i < 8; ++i) {
        bool failed = false;
        EXPECT_TRUE(SurvivesPush(*scenario, options, 45.0f * i, 70, &failed)) << GetParam() << " pushed towards " << 45 * i << " degrees";
        EXPECT_FALSE(failed);
    }
}

INSTANTIATE_TEST_SUITE_P(Lab, Push, ::testing::Values("PushStanding", "PushWalking"));

TEST(PushStanding, ThePushIsGivenAsTheHeldForceItNames) {
    // Pushed straight back with 70 N*s, the fighter (about 61 kg) is sent
    // back at about 1.1 m/s and ends well behind where it would have been.
    auto scenario = FighterScenario::Load("PushStanding");
    ASSERT_TRUE(scenario);
    FighterScenario calm = *scenario;
    calm.Pushes.clear();
    auto along = [](const FighterScenario& s) {
        FighterLab lab(s, ScenarioOptions{});
        EXPECT_TRUE(lab.Start());
        return lab.Run().DistanceAlongFacing;
    };
    EXPECT_GT(along(calm) - along(*scenario), 0.15);
}

} // namespace
