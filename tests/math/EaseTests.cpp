/*
 * Checks the easing curves by general rules first and single values second. Static Evaluate takes
 * a kind and uses default settings, while an Ease object carries its own overshoot, amplitude and
 * flash count into its Evaluate. Loops over the enum hold each kind to the same end values and to
 * a name that parses back, so a kind added before KindCount is covered without editing those
 * tests.
 */
#include "engine/math/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace engine;

namespace {
// Relies on the flash kinds standing next to each other in the enum, from Flash to InOutFlash.
bool IsFlash(Ease::Kind k) { return k >= Ease::Flash && k <= Ease::InOutFlash; }
} // namespace

TEST(Ease, EveryKindStartsAtZeroAndEndsExactlyAtOne) {
    for (int i = 0; i < Ease::KindCount; ++i) {
        const auto kind = static_cast<Ease::Kind>(i);
        SCOPED_TRACE(std::string(Ease::Name(kind)));
        EXPECT_EQ(Ease::Evaluate(kind, 0.0f), 0.0f);
        EXPECT_EQ(Ease::Evaluate(kind, 1.0f), 1.0f);
        // Clamped outside [0, 1].
        EXPECT_EQ(Ease::Evaluate(kind, -0.5f), 0.0f);
        EXPECT_EQ(Ease::Evaluate(kind, 1.5f), 1.0f);
        // Continuous near the ends (no jump just inside; Circ is steepest).
        if (!IsFlash(kind)) {
            // The tolerance is set by OutCirc, where sqrt(1 - (1 - t)^2) at t = 0.0001 is already
            // about 0.014.
            EXPECT_NEAR(Ease::Evaluate(kind, 1e-4f), 0.0f, 0.02f);
            EXPECT_NEAR(Ease::Evaluate(kind, 1.0f - 1e-4f), 1.0f, 0.02f);
        }
    }
}

TEST(Ease, OutIsTheMirrorOfInAndInOutIsSymmetric) {
    const Ease::Kind families[][3] = {
        {Ease::InSine, Ease::OutSine, Ease::InOutSine},       {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
        {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},    {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
        {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},    {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
        {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},       {Ease::InBack, Ease::OutBack, Ease::InOutBack},
        {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce}, {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic},
    };
    for (const auto& f : families) {
        SCOPED_TRACE(std::string(Ease::Name(f[0])));
        for (float t = 0.05f; t < 1.0f; t += 0.1f) {
            // Each row holds In, Out and InOut. For Quad at t = 0.25, Out is 1 - 0.75^2 = 0.4375.
            EXPECT_NEAR(Ease::Evaluate(f[1], t), 1.0f - Ease::Evaluate(f[0], 1.0f - t), 1e-4f) << t;
            EXPECT_NEAR(Ease::Evaluate(f[2], t), 1.0f - Ease::Evaluate(f[2], 1.0f - t), 2e-3f) << t;
        }
        // Symmetry about the centre forces the midpoint to 0.5.
        EXPECT_NEAR(Ease::Evaluate(f[2], 0.5f), 0.5f, 1e-3f);
    }
}

TEST(Ease, KnownValuesAndOvershoot) {
    EXPECT_NEAR(Ease::Evaluate(Ease::InQuad, 0.5f), 0.25f, 1e-6f);
    EXPECT_NEAR(Ease::Evaluate(Ease::OutCubic, 0.5f), 0.875f, 1e-6f);
    // The first half of InOutQuart is 8t^4, here 0.03125.
    EXPECT_NEAR(Ease::Evaluate(Ease::InOutQuart, 0.25f), 8.0f * std::pow(0.25f, 4.0f), 1e-6f);
    // Time 0.5 falls in the second arc, centred on 1.5/2.75: 7.5625 * (0.5 - 0.54545)^2 + 0.75 =
    // 0.765625.
    EXPECT_NEAR(Ease::Evaluate(Ease::OutBounce, 0.5f), 0.765625f, 1e-5f);
    // Back dips below 0 / above 1 by about 10% with the default overshoot.
    float lowest = 1.0f, highest = 0.0f;
    for (float t = 0.0f; t <= 1.0f; t += 0.01f) {
        lowest = std::min(lowest, Ease::Evaluate(Ease::InBack, t));
        highest = std::max(highest, Ease::Evaluate(Ease::OutBack, t));
    }
    EXPECT_NEAR(lowest, -0.1f, 0.01f);
    EXPECT_NEAR(highest, 1.1f, 0.01f);
    Ease stronger(Ease::OutBack);
    // The field affects only this object; the static call on the next line still uses the default.
    stronger.overshoot = 3.0f;
    EXPECT_GT(stronger.Evaluate(0.6f), Ease::Evaluate(Ease::OutBack, 0.6f));
    // Elastic wobbles past 1 and settles.
    EXPECT_GT(Ease::Evaluate(Ease::OutElastic, 0.1f), 1.0f);
    Ease bigger(Ease::OutElastic);
    bigger.amplitude = 2.0f;
    // Compares distances from the target value 1, because the amplitude scales the swing around
    // it.
    EXPECT_GT(std::fabs(bigger.Evaluate(0.1f) - 1.0f), std::fabs(Ease::Evaluate(Ease::OutElastic, 0.1f) - 1.0f));
}

TEST(Ease, FlashBlinksTheGivenNumberOfTimes) {
    Ease flash(Ease::Flash);
    flash.flashes = 3;
    // Three flashes split the time into thirds: up to 1, back to 0, then up again. An odd count
    // therefore ends on 1.
    EXPECT_NEAR(flash.Evaluate(1.0f / 3.0f), 1.0f, 1e-5f);
    EXPECT_NEAR(flash.Evaluate(0.5f), 0.5f, 1e-5f);  // halfway back down
    EXPECT_NEAR(flash.Evaluate(2.0f / 3.0f), 0.0f, 1e-5f);
    EXPECT_EQ(flash.Evaluate(1.0f), 1.0f);
    flash.flashes = 2;  // even: ends back on the start value
    EXPECT_EQ(flash.Evaluate(1.0f), 0.0f);
    EXPECT_NEAR(flash.Evaluate(0.5f), 1.0f, 1e-5f);
    Ease in(Ease::InFlash);
    in.flashes = 1;
    // With one flash, plain Flash would be a straight rise and give 0.5 here; the In form holds it
    // down to 0.25.
    EXPECT_NEAR(in.Evaluate(0.5f), 0.25f, 1e-5f);
}

TEST(Ease, NamesParseBackInAnyCase) {
    for (int i = 0; i < Ease::KindCount; ++i) {
        const auto kind = static_cast<Ease::Kind>(i);
        Ease::Kind parsed = Ease::Linear;
        ASSERT_TRUE(Ease::TryParse(Ease::Name(kind), parsed)) << i;
        EXPECT_EQ(parsed, kind);
    }
    Ease::Kind k = Ease::Linear;
    EXPECT_TRUE(Ease::TryParse("outback", k));
    EXPECT_EQ(k, Ease::OutBack);
    // The whole name has to match, so a known name with an extra letter fails.
    EXPECT_FALSE(Ease::TryParse("OutBackk", k));
    EXPECT_FALSE(Ease::TryParse("", k));
    EXPECT_EQ(k, Ease::OutBack);  // untouched on failure
    // KindCount is no real kind and has an empty name, which TryParse refuses above.
    EXPECT_EQ(Ease::Name(Ease::KindCount), "");
}
