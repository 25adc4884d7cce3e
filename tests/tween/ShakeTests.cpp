/*
 * Checks shake and punch offsets, first as plain paths of points sampled by time, then as tweens
 * that feed such offsets to a setter. A shake is random but bounded by its strength, and a punch
 * is a fixed swing that dies down; both finish at exactly zero, so whatever they move comes back
 * to rest. Random generators are passed in with fixed seeds, which keeps the runs repeatable.
 */
#include "TweenFixture.h"

#include "engine/math/Random.h"
#include "engine/tween/ShakePath.h"

#include <cmath>

using namespace engine;

TEST(ShakePath, ShakeStaysWithinStrengthAndEndsAtRest) {
    Random rng(17);
    ShakeSettings s;
    s.strength = glm::vec3(0.3f, 0.2f, 0.0f);
    s.duration = 0.5f;
    s.vibrato = 20;
    const ShakePath path = ShakePath::Shake(s, rng);
    // 20 × 0.5 s = 10 steps, plus the starting point.
    EXPECT_EQ(path.Points().size(), 11u);
    EXPECT_EQ(path.Evaluate(0.0f), glm::vec3(0.0f));
    EXPECT_EQ(path.Evaluate(0.5f), glm::vec3(0.0f));
    float biggest = 0.0f;
    // Samples every 5 ms to look between the points as well, where interpolation could overshoot
    // the strength.
    for (float t = 0.0f; t <= 0.5f; t += 0.005f) {
        const glm::vec3 o = path.Evaluate(t);
        ASSERT_LE(std::fabs(o.x), 0.3f + 1e-6f);
        ASSERT_LE(std::fabs(o.y), 0.2f + 1e-6f);
        ASSERT_EQ(o.z, 0.0f);
        biggest = std::max(biggest, glm::length(o));
    }
    // The limits above would also hold for a path that never moves.
    EXPECT_GT(biggest, 0.05f);
    // With little randomness consecutive kicks swing to the other side.
    s.strength = glm::vec3(0.25f);
    s.randomness = 60.0f;
    const ShakePath even = ShakePath::Shake(s, rng);
    const auto& p = even.Points();
    // A negative dot product means a turn of more than 90 degrees. The loop leaves out the first
    // and last points, which are at rest and would give 0.
    for (size_t i = 2; i + 1 < p.size(); ++i) EXPECT_LT(glm::dot(p[i], p[i - 1]), 0.0f) << i;
}

// The path's randomness comes from the generator it is given and from nowhere else.
TEST(ShakePath, SameSeedSameShake) {
    Random r1(5), r2(5);
    const ShakePath a = ShakePath::Shake(ShakeSettings{}, r1);
    const ShakePath b = ShakePath::Shake(ShakeSettings{}, r2);
    EXPECT_EQ(a.Points(), b.Points());
}

TEST(ShakePath, PunchStartsWithTheKickAndDecays) {
    PunchSettings s;
    s.punch = glm::vec3(0.0f, 0.0f, -1.0f);
    s.duration = 1.0f;
    s.vibrato = 10;
    s.elasticity = 0.5f;
    const ShakePath path = ShakePath::Punch(s);
    const auto& p = path.Points();
    ASSERT_EQ(p.size(), 11u);
    EXPECT_EQ(p[1], s.punch);
    EXPECT_GT(p[2].z, 0.0f);  // swings back past rest
    // Each swing must be strictly smaller than the one before, down to the final zero.
    for (size_t i = 2; i < p.size(); ++i) EXPECT_LT(std::fabs(p[i].z), std::fabs(p[i - 1].z)) << i;
    EXPECT_EQ(p.back(), glm::vec3(0.0f));
    s.elasticity = 0.0f;
    const ShakePath stiff = ShakePath::Punch(s);
    // Without elasticity there is no swing past rest: the point after the kick is already zero.
    EXPECT_EQ(stiff.Points()[2], glm::vec3(0.0f));
}

TEST_F(TweenTest, ShakeAndPunchTweensEndAtZeroOffset) {
    Random cosmetic(3);
    // The values start at 9, outside each strength, so a setter that never ran cannot pass for one
    // that ended at zero.
    glm::vec3 offset(9.0f);
    float fov = 9.0f;
    glm::vec3 punch(9.0f);
    Tween::Shake([&](glm::vec3 o) { offset = o; }, glm::vec3(0.5f), 0.4f, 20, 90.0f, true, &cosmetic);
    Tween::Shake([&](float o) { fov = o; }, 2.0f, 0.4f, 20, 90.0f, true, &cosmetic);
    Tween::Punch([&](glm::vec3 o) { punch = o; }, glm::vec3(0.0f, 1.0f, 0.0f), 0.4f);
    bool moved = false, fovMoved = false;
    // Seven steps reach 0.35 s, still inside the 0.4 s; the eighth, after the loop, ends all
    // three.
    for (int i = 0; i < 7; ++i) {
        Step(1, 0.05f);
        moved |= glm::length(offset) > 0.01f;
        fovMoved |= std::fabs(fov) > 0.01f;
        ASSERT_LE(std::fabs(fov), 2.0f);
    }
    EXPECT_TRUE(moved);
    EXPECT_TRUE(fovMoved);
    Step(1, 0.05f);
    EXPECT_EQ(offset, glm::vec3(0.0f));
    EXPECT_EQ(fov, 0.0f);
    EXPECT_EQ(punch, glm::vec3(0.0f));
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}
