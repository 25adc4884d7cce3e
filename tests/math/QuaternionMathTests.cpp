/*
 * Fixes the rotation conventions that the math helpers must share: angles in degrees, +Z forward,
 * +Y up, and Euler angles applied as roll, pitch, then yaw. Results are judged by what they do to
 * axis vectors or by the angle between two rotations, since raw quaternion components can differ
 * in sign for the same rotation. Degenerate inputs, such as zero vectors, parallel axes and
 * opposite directions, must still give a usable rotation.
 */
#include "engine/math/Math.h"
#include "engine/math/Random.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
void ExpectVec(const glm::vec3& actual, const glm::vec3& expected, float tol = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tol) << "x";
    EXPECT_NEAR(actual.y, expected.y, tol) << "y";
    EXPECT_NEAR(actual.z, expected.z, tol) << "z";
}

// q and -q are the same rotation.
void ExpectSameRotation(const glm::quat& a, const glm::quat& b, float degrees = 1e-2f) {
    // Works only because Math::Angle ignores the sign of a quaternion, which a later test checks
    // with b and -b.
    EXPECT_LT(Math::Angle(a, b), degrees) << "a=(" << a.w << "," << a.x << "," << a.y << "," << a.z << ") b=("
                                          << b.w << "," << b.x << "," << b.y << "," << b.z << ")";
}
} // namespace

TEST(QuaternionMath, EulerFollowsTheGameConvention) {
    struct Case {
        glm::vec3 euler, input, expected;
    };
    // In the last row roll takes +X to +Y, then a pitch of 30 tilts that to (0, cos 30, sin 30) =
    // (0, 0.866, 0.5).
    const Case cases[] = {
        {{0, 90, 0}, Axis::Forward, Axis::Right},       // yaw right
        {{90, 0, 0}, Axis::Forward, -Axis::Up},         // pitch down
        {{0, 0, 90}, Axis::Right, Axis::Up},            // roll
        {{0, 180, 0}, Axis::Forward, -Axis::Forward},
        // Z first, then X, then Y: roll turns +X to +Y, pitch turns that to +Z, yaw to +X.
        {{90, 90, 90}, Axis::Right, glm::vec3(1, 0, 0)},
        {{30, 0, 90}, Axis::Right, glm::vec3(0, 0.8660254f, 0.5f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "euler " << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        ExpectVec(Math::Euler(c.euler) * c.input, c.expected);
    }
    // The order itself, spelled out.
    const glm::vec3 e(20.0f, 50.0f, -70.0f);
    // Quaternion products act from right to left, so the rightmost factor, roll about Forward, is
    // applied first.
    const glm::quat byHand = Math::AngleAxis(e.y, Axis::Up) * Math::AngleAxis(e.x, Axis::Right) *
                             Math::AngleAxis(e.z, Axis::Forward);
    ExpectSameRotation(Math::Euler(e), byHand, 1e-3f);
}

TEST(QuaternionMath, ToEulerRoundTripsAndStaysInRange) {
    Random rng(7);
    for (int i = 0; i < 2000; ++i) {
        const glm::quat q = rng.RotationUniform();
        const glm::vec3 e = Math::ToEuler(q);
        for (int k = 0; k < 3; ++k) {
            ASSERT_GE(e[k], 0.0f);
            // The upper bound is exclusive: an angle that rounds up to 360 has to come back as 0.
            ASSERT_LT(e[k], 360.0f);
        }
        // Compares rotations, not angles, because several triples can describe one rotation: (100,
        // 0, 0) equals (80, 180, 180).
        ExpectSameRotation(Math::Euler(e), q, 0.05f);
    }
}

TEST(QuaternionMath, ToEulerRecoversAnglesInsideThePitchRange) {
    // These pitches lie less than 90 degrees from level (315 is -45, 271 is -89), where the triple
    // is unique and angles can be compared directly.
    const glm::vec3 cases[] = {{10, 20, 30}, {0, 270, 0}, {315, 45, 180}, {89, 10, 5}, {0, 0, 0}, {271, 359, 1}};
    for (const glm::vec3& e : cases) {
        const glm::vec3 back = Math::ToEuler(Math::Euler(e));
        SCOPED_TRACE(testing::Message() << e.x << "," << e.y << "," << e.z);
        // DeltaAngle measures around the circle, so 359.99 against 0 counts as a difference of
        // 0.01.
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(Math::DeltaAngle(back[k], e[k]), 0.0f, 0.02f) << k;
    }
}

TEST(QuaternionMath, ToEulerAtGimbalLockStillDescribesTheRotation) {
    for (const glm::vec3 e : {glm::vec3(90, 30, 40), glm::vec3(-90, 10, 70), glm::vec3(90, 0, 0)}) {
        const glm::quat q = Math::Euler(e);
        // At a pitch of 90 or -90, yaw and roll turn about the same line, so only their
        // combination can be recovered. Roll is reported as 0 and yaw takes the rest: (90, 30, 40)
        // becomes yaw 30 - 40 = -10, or 350, and (-90, 10, 70) becomes yaw 80.
        const glm::vec3 back = Math::ToEuler(q);
        EXPECT_NEAR(back.z, 0.0f, 1e-3f);
        ExpectSameRotation(Math::Euler(back), q, 0.05f);
    }
}

TEST(QuaternionMath, LookRotationPointsLocalZAlongForward) {
    const glm::vec3 dirs[] = {{1, 0, 0}, {0, 0, -1}, {1, 2, 3}, {-0.3f, -0.9f, 0.1f}};
    for (const glm::vec3& d : dirs) {
        const glm::quat q = Math::LookRotation(d);
        // The directions need not have unit length, so the expected vector is normalized.
        ExpectVec(q * Axis::Forward, glm::normalize(d));
        // Local X stays horizontal: no roll added.
        EXPECT_NEAR((q * Axis::Right).y, 0.0f, 1e-5f);
        // A level X axis alone would also allow an upside-down result.
        EXPECT_GE((q * Axis::Up).y, 0.0f);
    }
    ExpectSameRotation(Math::LookRotation(Axis::Right), Math::Euler(0, 90, 0));
    // A custom up rolls the result.
    ExpectVec(Math::LookRotation(Axis::Forward, Axis::Right) * Axis::Up, Axis::Right);
}

TEST(QuaternionMath, LookRotationDegenerateInputs) {
    // A zero direction gives the identity.
    ExpectSameRotation(Math::LookRotation(glm::vec3(0.0f)), glm::quat(1, 0, 0, 0));
    // Forward parallel to up: still aims forward, no NaNs.
    const glm::quat up = Math::LookRotation(Axis::Up);
    // With forward along up, their cross product is zero and gives no sideways axis. Only the aim
    // is checked, since the roll is then a free choice.
    ExpectVec(up * Axis::Forward, Axis::Up);
    const glm::quat down = Math::LookRotation(-Axis::Up, Axis::Up);
    ExpectVec(down * Axis::Forward, -Axis::Up);
    const glm::quat zeroUp = Math::LookRotation(Axis::Right, glm::vec3(0.0f));
    ExpectVec(zeroUp * Axis::Forward, Axis::Right);
}

TEST(QuaternionMath, FromToRotationIncludingOpposites) {
    ExpectVec(Math::FromToRotation(Axis::Forward, Axis::Right) * Axis::Forward, Axis::Right);
    // Lengths 2 and 5 must not matter, only the directions.
    ExpectVec(Math::FromToRotation(glm::vec3(2, 0, 0), glm::vec3(0, 0, 5)) * Axis::Right, Axis::Forward);
    // About-face of a horizontal direction turns about up and keeps up.
    const glm::quat flip = Math::FromToRotation(Axis::Forward, -Axis::Forward);
    ExpectVec(flip * Axis::Forward, -Axis::Forward);
    ExpectVec(flip * Axis::Up, Axis::Up);
    // Turning about up would leave this vector where it is, so the half turn needs another axis.
    const glm::quat flipUp = Math::FromToRotation(Axis::Up, -Axis::Up);
    ExpectVec(flipUp * Axis::Up, -Axis::Up);
    ExpectSameRotation(Math::FromToRotation(glm::vec3(0.0f), Axis::Up), glm::quat(1, 0, 0, 0));
}

TEST(QuaternionMath, NLerpClampsAndTakesTheShortPath) {
    const glm::quat a = Math::Euler(0, 10, 0);
    const glm::quat b = Math::Euler(0, 80, 0);
    ExpectSameRotation(Math::NLerp(a, b, -1.0f), a, 1e-3f);
    ExpectSameRotation(Math::NLerp(a, b, 2.0f), b, 1e-3f);
    // Normalized lerp does not turn at constant speed, but by symmetry its midpoint is exactly
    // halfway: 45.
    ExpectSameRotation(Math::NLerp(a, b, 0.5f), Math::Euler(0, 45, 0), 1e-3f);
    // -b is the same rotation; the result must not swing the long way.
    ExpectSameRotation(Math::NLerp(a, -b, 0.5f), Math::Euler(0, 45, 0), 1e-3f);
    const glm::quat r = Math::NLerp(a, -b, 0.3f);
    // Blending two unit quaternions shortens the result, so it has to be normalized again.
    EXPECT_NEAR(glm::length(r), 1.0f, 1e-6f);
    // 350 -> 10 degrees passes through 0, not 180.
    ExpectSameRotation(Math::NLerp(Math::Euler(0, 350, 0), Math::Euler(0, 10, 0), 0.5f), glm::quat(1, 0, 0, 0), 1e-3f);
}

TEST(QuaternionMath, SlerpRotateTowardsAngleInverse) {
    const glm::quat a = Math::Euler(0, 0, 0);
    const glm::quat b = Math::Euler(0, 120, 0);
    ExpectSameRotation(Math::Slerp(a, b, 0.25f), Math::Euler(0, 30, 0), 1e-3f);
    ExpectSameRotation(Math::Slerp(a, b, 5.0f), b, 1e-3f);
    // 1.5 times 40 degrees passes the end and reaches 60.
    ExpectSameRotation(Math::SlerpUnclamped(a, Math::Euler(0, 40, 0), 1.5f), Math::Euler(0, 60, 0), 1e-3f);
    EXPECT_NEAR(Math::Angle(a, b), 120.0f, 1e-3f);
    EXPECT_NEAR(Math::Angle(b, -b), 0.0f, 1e-4f);
    ExpectSameRotation(Math::RotateTowards(a, b, 45.0f), Math::Euler(0, 45, 0), 1e-3f);
    // A step larger than the 120 degrees left must stop at the target.
    ExpectSameRotation(Math::RotateTowards(a, b, 500.0f), b, 1e-3f);
    ExpectSameRotation(Math::Inverse(b) * b, glm::quat(1, 0, 0, 0), 1e-3f);
    // A zero axis gives no direction to turn about, so the identity is expected.
    ExpectSameRotation(Math::AngleAxis(30.0f, glm::vec3(0.0f)), glm::quat(1, 0, 0, 0));
}
