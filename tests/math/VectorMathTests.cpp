/*
 * Checks the 2D and 3D vector helpers of Math, mostly component by component within a tolerance.
 * The inputs are chosen so that results can be worked out by hand, often from the 3-4-5 triangle.
 * Zero vectors, zero limits and oversized steps cover the places where a plain formula would
 * divide by zero or run past its target.
 */
#include "engine/math/Math.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
void ExpectVec(const glm::vec3& actual, const glm::vec3& expected, float tol = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}
} // namespace

TEST(VectorMath, NormalizeReturnsZeroForTinyVectors) {
    ExpectVec(Math::Normalize(glm::vec3(0.0f)), glm::vec3(0.0f));
    // Shorter than the cutoff, so it counts as zero; dividing by its length would give x = 1 and
    // fail.
    ExpectVec(Math::Normalize(glm::vec3(1e-7f, 0.0f, 0.0f)), glm::vec3(0.0f));
    ExpectVec(Math::Normalize(glm::vec3(0.0f, 3.0f, 4.0f)), glm::vec3(0.0f, 0.6f, 0.8f));
    EXPECT_EQ(Math::Normalize(glm::vec2(0.0f)), glm::vec2(0.0f));
}

TEST(VectorMath, ClampMagnitudeKeepsDirection) {
    ExpectVec(Math::ClampMagnitude(glm::vec3(0.0f, 3.0f, 4.0f), 1.0f), glm::vec3(0.0f, 0.6f, 0.8f));
    ExpectVec(Math::ClampMagnitude(glm::vec3(0.1f, 0.0f, 0.0f), 1.0f), glm::vec3(0.1f, 0.0f, 0.0f));
    ExpectVec(Math::ClampMagnitude(glm::vec3(2.0f, 0.0f, 0.0f), 0.0f), glm::vec3(0.0f));
}

TEST(VectorMath, ProjectionsSplitTheVector) {
    const glm::vec3 v(1.0f, 2.0f, 3.0f);
    // With length 5, the projection has to divide by the squared length: dot(v, n) = 10, 10 / 25 =
    // 0.4, and 0.4 * 5 = 2.
    const glm::vec3 n(0.0f, 5.0f, 0.0f);  // not unit on purpose
    ExpectVec(Math::Project(v, n), glm::vec3(0.0f, 2.0f, 0.0f));
    ExpectVec(Math::ProjectOnPlane(v, n), glm::vec3(1.0f, 0.0f, 3.0f));
    // A zero normal describes no plane, so nothing is removed and v comes back unchanged.
    ExpectVec(Math::ProjectOnPlane(v, glm::vec3(0.0f)), v);
}

TEST(VectorMath, AnglesInDegrees) {
    EXPECT_NEAR(Math::Angle(glm::vec3(1, 0, 0), glm::vec3(0, 0, 1)), 90.0f, 1e-4f);
    EXPECT_NEAR(Math::Angle(glm::vec3(1, 0, 0), glm::vec3(-2, 0, 0)), 180.0f, 1e-4f);
    // The angle is about 1e-4 radians, or 0.0057296 degrees. Its cosine differs from 1 by only
    // 5e-9, which a float cannot hold, so an arc cosine of the float dot product would give 0.
    EXPECT_NEAR(Math::Angle(glm::vec3(1, 0, 0), glm::vec3(1, 1e-4f, 0)), 0.0057296f, 1e-5f);
    EXPECT_EQ(Math::Angle(glm::vec3(0.0f), glm::vec3(1, 0, 0)), 0.0f);
    // Turning +Z toward +X is a positive turn about +Y, matching Euler yaw.
    EXPECT_NEAR(Math::SignedAngle(Axis::Forward, Axis::Right, Axis::Up), 90.0f, 1e-4f);
    EXPECT_NEAR(Math::SignedAngle(Axis::Right, Axis::Forward, Axis::Up), -90.0f, 1e-4f);
    EXPECT_NEAR(Math::SignedAngle(glm::vec2(1, 0), glm::vec2(0, 1)), 90.0f, 1e-4f);
    // Angle is unsigned: a quarter turn clockwise still gives +90, unlike SignedAngle.
    EXPECT_NEAR(Math::Angle(glm::vec2(1, 0), glm::vec2(0, -1)), 90.0f, 1e-4f);
}

TEST(VectorMath, MoveTowardsNeverOvershoots) {
    // The target is 5 away, so a step of 1 covers a fifth of the way: (0.6, 0.8, 0). The step of
    // 10 below exceeds the distance and must land on the target.
    ExpectVec(Math::MoveTowards(glm::vec3(0.0f), glm::vec3(3, 4, 0), 1.0f), glm::vec3(0.6f, 0.8f, 0.0f));
    ExpectVec(Math::MoveTowards(glm::vec3(0.0f), glm::vec3(3, 4, 0), 10.0f), glm::vec3(3, 4, 0));
}

TEST(VectorMath, SmoothDampVectorArrives) {
    glm::vec3 pos(0.0f), vel(0.0f);
    const glm::vec3 target(3.0f, -1.0f, 2.0f);
    // 300 steps are 5 s, or 25 smoothing times. One velocity vector is kept across the calls, and
    // y has to travel downwards while x and z go up.
    for (int i = 0; i < 300; ++i) pos = Math::SmoothDamp(pos, target, vel, 0.2f, 1.0f / 60.0f);
    ExpectVec(pos, target, 1e-3f);
}
