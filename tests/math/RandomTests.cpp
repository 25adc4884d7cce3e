/*
 * Checks the random generator in two ways: exact sequences that must not change for a given seed,
 * and the statistical shape of what is built on them. Each draw advances the generator's state, so
 * the number and order of calls decide the later values. Fixed seeds make even the statistical
 * tests repeatable, so their tolerances cannot fail at random.
 */
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <vector>

using namespace engine;

TEST(Random, MatchesThePcg32ReferenceSequence) {
    // The published PCG32 demo output for seed 42, stream 54. Any change to
    // the generator breaks replays and seeded levels, so it is pinned.
    Random rng(42u, 54u);
    const uint32_t expected[] = {0xa15c02b7u, 0x7b47f409u, 0xba1d3330u, 0x83d2f293u, 0xbfa4784bu, 0xcbed606eu};
    for (uint32_t e : expected) EXPECT_EQ(rng.NextUInt(), e);
}

TEST(Random, SameSeedSameSequenceAcrossInstancesAndStateRestore) {
    Random a(1234), b(1234), c(1235);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const int va = a.Range(0, 1000);
        EXPECT_EQ(va, b.Range(0, 1000));
        // Neighbouring seeds may agree on a single draw, so the difference is collected over the
        // whole run.
        differs |= va != c.Range(0, 1000);
    }
    EXPECT_TRUE(differs);

    // The state is saved before both draws, so restoring it must replay the two in order.
    const Random::State saved = a.GetState();
    const float v1 = a.Value(), v2 = a.Value();
    a.SetState(saved);
    EXPECT_EQ(a.Value(), v1);
    EXPECT_EQ(a.Value(), v2);
}

TEST(Random, DefaultInstanceReseeds) {
    // Default() is one shared generator, and seeding it again rewinds it to the start of the same
    // sequence.
    Random::Seed(99);
    std::vector<float> first;
    for (int i = 0; i < 10; ++i) first.push_back(Random::Default().Range(-5.0f, 5.0f));
    Random::Seed(99);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Random::Default().Range(-5.0f, 5.0f), first[static_cast<size_t>(i)]);
}

TEST(Random, MappedValuesArePinned) {
    // Range/Value mappings are part of the replay format too.
    Random rng(2024);
    // These four draws share one stream, so reordering them or adding one between would change the
    // later results. The hex floats state the expected bits without decimal rounding.
    EXPECT_EQ(rng.Range(0, 100), 15);
    EXPECT_EQ(rng.Range(-10, 10), -3);
    EXPECT_EQ(rng.Value(), 0x1.f72e7ap-2f);
    EXPECT_EQ(rng.Range(1.0f, 2.0f), 0x1.3fb40ap+0f);
}

TEST(Random, IntRangeExcludesMax) {
    Random rng(5);
    std::array<int, 3> counts{};
    for (int i = 0; i < 3000; ++i) {
        const int v = rng.Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        ++counts[static_cast<size_t>(v)];
    }
    // About 1000 of each are expected; 800 leaves wide room for chance.
    for (int c : counts) EXPECT_GT(c, 800);
    for (int i = 0; i < 1000; ++i) {
        const int v = rng.Range(-7, -4);
        ASSERT_TRUE(v >= -7 && v < -4) << v;
    }
    // An empty or reversed range returns the first bound.
    EXPECT_EQ(rng.Range(4, 4), 4);
    EXPECT_EQ(rng.Range(4, 2), 4);
    // The widest range must not overflow.
    bool sawNegative = false, sawPositive = false;
    for (int i = 0; i < 100; ++i) {
        // The width, 4294967295, does not fit in an int, so a signed max - min would overflow.
        const int v = rng.Range(INT32_MIN, INT32_MAX);
        ASSERT_LT(v, INT32_MAX);
        sawNegative |= v < 0;
        sawPositive |= v > 0;
    }
    EXPECT_TRUE(sawNegative && sawPositive);
}

TEST(Random, FloatRangeIncludesBothEnds) {
    Random rng(11);
    for (int i = 0; i < 10000; ++i) {
        const float v = rng.Range(0.1f, 0.7f);
        ASSERT_GE(v, 0.1f);
        ASSERT_LE(v, 0.7f);
        const float r = rng.Range(3.0f, -3.0f);  // bounds either way round
        ASSERT_GE(r, -3.0f);
        ASSERT_LE(r, 3.0f);
    }
    EXPECT_EQ(rng.Range(2.5f, 2.5f), 2.5f);
    // Value() reaches exactly 0 and exactly 1: scan a fixed stream until both
    // appear (about one draw in 16 million each; deterministic for the seed).
    Random scan(1);
    bool zero = false, one = false;
    // 2^27 draws are about eight times the 16 million expected for each end, and the loop stops
    // once both are seen.
    for (int64_t i = 0; i < (int64_t{1} << 27) && !(zero && one); ++i) {
        const float v = scan.Value();
        zero |= v == 0.0f;
        one |= v == 1.0f;
    }
    EXPECT_TRUE(zero);
    EXPECT_TRUE(one);
}

TEST(Random, DistributionsLookUniform) {
    Random rng(3);
    constexpr int kDraws = 100000;
    std::array<int, 10> buckets{};
    double sum = 0.0;
    for (int i = 0; i < kDraws; ++i) {
        ++buckets[static_cast<size_t>(rng.Range(0, 10))];
        sum += rng.Value();
    }
    // Each bucket expects 10000 draws and may be off by 5%, or 500.
    for (int b : buckets) EXPECT_NEAR(b, kDraws / 10, kDraws / 10 * 0.05);
    EXPECT_NEAR(sum / kDraws, 0.5, 0.005);

    int innerHalf = 0;
    glm::vec3 meanDir(0.0f);
    int innerDisc = 0;
    for (int i = 0; i < kDraws; ++i) {
        const glm::vec3 p = rng.InsideUnitSphere();
        ASSERT_LE(glm::length(p), 1.0f + 1e-6f);
        // Half the radius holds 0.5^3 = 1/8 of the volume. Picking the radius evenly would put
        // half the points here and crowd the centre.
        innerHalf += glm::length(p) < 0.5f;  // 1/8 of the volume
        const glm::vec3 d = rng.OnUnitSphere();
        ASSERT_NEAR(glm::length(d), 1.0f, 1e-5f);
        meanDir += d;
        const glm::vec2 c = rng.InsideUnitCircle();
        ASSERT_LE(glm::length(c), 1.0f + 1e-6f);
        // In the plane the share is 0.5^2 = 1/4; an evenly picked radius would again give one
        // half.
        innerDisc += glm::length(c) < 0.5f;  // 1/4 of the area
    }
    EXPECT_NEAR(innerHalf / double(kDraws), 0.125, 0.01);
    EXPECT_NEAR(innerDisc / double(kDraws), 0.25, 0.01);
    // Even directions cancel out: the mean of 100000 unit vectors is typically about 0.003 long,
    // while a bias to one side would stay.
    EXPECT_LT(glm::length(meanDir / float(kDraws)), 0.02f);

    // A uniform rotation sends +Z anywhere equally: the mean is near zero.
    glm::vec3 meanForward(0.0f);
    for (int i = 0; i < 20000; ++i) {
        const glm::quat q = rng.RotationUniform();
        ASSERT_NEAR(glm::length(q), 1.0f, 1e-5f);
        meanForward += q * glm::vec3(0, 0, 1);
    }
    EXPECT_LT(glm::length(meanForward / 20000.0f), 0.03f);
}

TEST(Random, ShuffleAndPick) {
    std::vector<int> items(20);
    std::iota(items.begin(), items.end(), 0);
    std::vector<int> a = items, b = items;
    Random r1(8), r2(8);
    r1.Shuffle(a);
    r2.Shuffle(b);
    EXPECT_EQ(a, b);
    // With 20 items, a shuffle that happens to keep the order is practically impossible.
    EXPECT_NE(a, items);
    std::vector<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    // Sorting the result back to the input proves that no item was lost or doubled.
    EXPECT_EQ(sorted, items);

    // Every position gets every value eventually (no off-by-one in the swap range).
    std::array<std::array<int, 4>, 4> seen{};
    Random rng(9);
    for (int i = 0; i < 4000; ++i) {
        std::vector<int> v = {0, 1, 2, 3};
        rng.Shuffle(v);
        // Rows are positions and columns are values, so each of the 16 cells expects about 1000 of
        // the 4000 shuffles.
        for (size_t p = 0; p < 4; ++p) ++seen[p][static_cast<size_t>(v[p])];
    }
    for (const auto& row : seen)
        for (int n : row) EXPECT_GT(n, 800);

    const std::vector<int> empty;
    // Pick returns a pointer to the element, which lets an empty list answer with null.
    EXPECT_EQ(rng.Pick(empty), nullptr);
    const std::vector<int> three = {4, 5, 6};
    std::array<int, 3> picks{};
    // Subtracting 4 maps the values 4 to 6 onto indexes 0 to 2, each expected about 100 times.
    for (int i = 0; i < 300; ++i) ++picks[static_cast<size_t>(*rng.Pick(three) - 4)];
    for (int n : picks) EXPECT_GT(n, 60);
}
