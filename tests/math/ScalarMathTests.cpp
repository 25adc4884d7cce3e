/*
 * Checks the scalar helpers of Math against values worked out by hand. Functions whose result
 * depends on their arguments alone are rows of one table, evaluated by a single loop with a small
 * tolerance. Exact comparison is kept for results that must match to the last bit. SmoothDamp is
 * stepped frame by frame instead, because it carries its state in a velocity that the caller owns
 * and passes back in on each call.
 */
#include "engine/math/Math.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {
struct ScalarCase {
    std::string name;
    // Held as a callable so the Math call runs inside the checking loop and not while the table is
    // being built.
    std::function<float()> compute;
    float expected;
};
} // namespace

TEST(ScalarMath, TableOfEdgeCases) {
    // Some rows worked through: PingPong(3.5, 2) is on its way back down, so 4 - 3.5 = 0.5.
    // DeltaAngle(0, 725) drops two full turns, 725 - 720 = 5. LerpAngle(350, 10, 0.5) adds half of
    // the 20 degree difference to 350 and gives 360, so its result is not wrapped back to 0.
    const std::vector<ScalarCase> cases = {
        {"Clamp below", [] { return Math::Clamp(-2.0f, -1.0f, 1.0f); }, -1.0f},
        {"Clamp01 above", [] { return Math::Clamp01(3.0f); }, 1.0f},
        {"Lerp clamps t", [] { return Math::Lerp(2.0f, 4.0f, 1.5f); }, 4.0f},
        {"LerpUnclamped extrapolates", [] { return Math::LerpUnclamped(2.0f, 4.0f, 1.5f); }, 5.0f},
        {"InverseLerp a==b", [] { return Math::InverseLerp(3.0f, 3.0f, 7.0f); }, 0.0f},
        {"InverseLerp reversed range", [] { return Math::InverseLerp(10.0f, 0.0f, 2.5f); }, 0.75f},
        {"InverseLerp clamps", [] { return Math::InverseLerp(0.0f, 10.0f, 12.0f); }, 1.0f},
        {"MoveTowards stops on target", [] { return Math::MoveTowards(0.9f, 1.0f, 0.5f); }, 1.0f},
        {"MoveTowards steps down", [] { return Math::MoveTowards(5.0f, 0.0f, 2.0f); }, 3.0f},
        {"Repeat negative", [] { return Math::Repeat(-0.5f, 2.0f); }, 1.5f},
        {"Repeat exact multiple", [] { return Math::Repeat(4.0f, 2.0f); }, 0.0f},
        {"Repeat zero length", [] { return Math::Repeat(4.0f, 0.0f); }, 0.0f},
        {"PingPong rising", [] { return Math::PingPong(0.5f, 2.0f); }, 0.5f},
        {"PingPong falling", [] { return Math::PingPong(3.5f, 2.0f); }, 0.5f},
        {"PingPong negative", [] { return Math::PingPong(-0.5f, 2.0f); }, 0.5f},
        {"DeltaAngle wraps up", [] { return Math::DeltaAngle(350.0f, 10.0f); }, 20.0f},
        {"DeltaAngle wraps down", [] { return Math::DeltaAngle(10.0f, 350.0f); }, -20.0f},
        {"DeltaAngle half turn", [] { return Math::DeltaAngle(0.0f, 180.0f); }, 180.0f},
        {"DeltaAngle many turns", [] { return Math::DeltaAngle(0.0f, 725.0f); }, 5.0f},
        {"LerpAngle short way", [] { return Math::LerpAngle(350.0f, 10.0f, 0.5f); }, 360.0f},
        {"LerpAngle clamps t", [] { return Math::LerpAngle(0.0f, 90.0f, 2.0f); }, 90.0f},
        {"Sign negative", [] { return Math::Sign(-0.1f); }, -1.0f},
        {"Sign zero counts positive", [] { return Math::Sign(0.0f); }, 1.0f},
    };
    // EXPECT keeps the loop going after a failure, so one run reports each wrong row under its
    // name.
    for (const ScalarCase& c : cases) EXPECT_NEAR(c.compute(), c.expected, 1e-5f) << c.name;
}

TEST(ScalarMath, LerpHitsBothEndsExactly) {
    // Tweens and curves rely on t=1 giving the end value bit for bit.
    const float pairs[][2] = {{0.1f, 0.7f}, {-3.3f, 1e6f}, {123.456f, -0.001f}};
    for (const auto& p : pairs) {
        // The pairs mix very different magnitudes, where computing a + (b - a) * t can round to a
        // neighbour of b at t = 1.
        EXPECT_EQ(Math::Lerp(p[0], p[1], 0.0f), p[0]);
        EXPECT_EQ(Math::Lerp(p[0], p[1], 1.0f), p[1]);
    }
}

TEST(ScalarMath, ApproximatelyIsRelativeForLargeValues) {
    EXPECT_TRUE(Math::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Math::Approximately(1.0f, 1.001f));
    // A gap of 0.5 at 1e6 is a relative 5e-7 and passes, while 0.001 at 1 is a relative 1e-3 and
    // fails.
    EXPECT_TRUE(Math::Approximately(1e6f, 1e6f + 0.5f));
    // Next to zero a purely relative tolerance shrinks to almost nothing, so an absolute floor is
    // needed as well.
    EXPECT_TRUE(Math::Approximately(0.0f, 1e-7f));
}

TEST(ScalarMath, SmoothDampConvergesWithoutOvershoot) {
    float value = 0.0f, velocity = 0.0f;
    float previous = value;
    for (int i = 0; i < 200; ++i) {
        // The same velocity goes into every step. 200 steps of 1/60 s are about 3.3 s, some eleven
        // times the smoothing time, which leaves ample room to settle.
        value = Math::SmoothDamp(value, 10.0f, velocity, 0.3f, 1.0f / 60.0f);
        ASSERT_LE(value, 10.0f) << "frame " << i;
        ASSERT_GE(value, previous) << "frame " << i;
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 0.01f);
}

TEST(ScalarMath, SmoothDampHonoursMaxSpeedAndZeroStep) {
    float velocity = 0.0f;
    const float next = Math::SmoothDamp(0.0f, 100.0f, velocity, 0.1f, 0.1f, 5.0f);
    EXPECT_LE(next, 0.5f + 1e-4f);  // 5 units/s for 0.1 s
    float v2 = 3.0f;
    // A step of zero must return the current value and leave the velocity alone; dividing by the
    // step here would yield infinity or NaN.
    EXPECT_EQ(Math::SmoothDamp(2.0f, 100.0f, v2, 0.1f, 0.0f), 2.0f);
    EXPECT_EQ(v2, 3.0f);
}
