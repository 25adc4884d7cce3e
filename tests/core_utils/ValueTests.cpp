// Value ranges, rounding, snake case and assign-if-changed helpers.
#include "core/utils/CustomSetPropertyUtility.h"
#include "core/utils/MathUtils.h"
#include "core/utils/MinMaxFloat.h"
#include "core/utils/MinMaxInt.h"
#include "core/utils/RandomUtils.h"
#include "core/utils/StringUtils.h"

#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <set>

// Pins down the exact results of small value helpers, mostly at their edges: ties, NaN, overflow,
// empty and reversed ranges, and assignments that change nothing. Both range types map between a
// value and its ratio, and the integer one takes a `ValueRoundType` for the result, so the
// rounding rules in the first test carry over to it. Tests that draw random numbers seed
// `engine::Random` first where they judge many draws, which makes their outcome repeatable.
TEST(RoundToIntTest, EachKindOfRounding) {
    struct Case { double value; ValueRoundType type; int expected; };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // `Round` sends ties to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. `RoundUp` and
    // `RoundDown` go towards plus and minus infinity rather than away from or towards zero: -2.1
    // gives -2 and -3. Casting NaN or 1e20 straight to int is undefined, hence 0 for NaN and the
    // nearest int limit for values out of range.
    for (Case c : {Case{2.5, ValueRoundType::Round, 2}, Case{3.5, ValueRoundType::Round, 4},
                   Case{-2.5, ValueRoundType::Round, -2}, Case{-3.5, ValueRoundType::Round, -4},
                   Case{-0.5, ValueRoundType::Round, 0}, Case{2.4999, ValueRoundType::Round, 2},
                   Case{2.5001, ValueRoundType::Round, 3}, Case{2.1, ValueRoundType::RoundUp, 3},
                   Case{-2.1, ValueRoundType::RoundUp, -2}, Case{2.9, ValueRoundType::RoundDown, 2},
                   Case{-2.1, ValueRoundType::RoundDown, -3}, Case{7.0, ValueRoundType::RoundUp, 7},
                   Case{nan, ValueRoundType::Round, 0}, Case{1e20, ValueRoundType::Round, INT_MAX},
                   Case{-1e20, ValueRoundType::RoundDown, INT_MIN}})
        EXPECT_EQ(MathUtils::RoundToInt(c.value, c.type), c.expected) << c.value << " kind " << int(c.type);
}

TEST(MinMaxFloatTest, MapsClampsAndPicksWithinTheRange) {
    MinMaxFloat r{2.0f, 6.0f};
    EXPECT_EQ(r.Clamp(1.0f), 2.0f);
    EXPECT_EQ(r.Clamp(7.0f), 6.0f);
    EXPECT_EQ(r.Clamp(3.0f), 3.0f);
    // Min + (Max - Min) * ratio: 2 + 4 * 0.25 = 3, and a ratio of 1.5 runs past Max to 8.
    EXPECT_EQ(r.ValueByRatio(0.25f), 3.0f);
    EXPECT_EQ(r.ValueByRatio(1.5f), 8.0f); // not clamped
    // The inverse mapping, (5 - 2) / 4 = 0.75. It is not clamped either, so 0 lies at -0.5.
    EXPECT_EQ(r.RatioByValue(5.0f), 0.75f);
    EXPECT_EQ(r.RatioByValue(0.0f), -0.5f);
    engine::Random::Seed(3);
    float lo = 100, hi = -100;
    for (int i = 0; i < 2000; ++i) {
        const float v = r.RandomValue();
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_GE(lo, 2.0f);
    EXPECT_LE(hi, 6.0f);
    // Staying inside the range is not enough: 2000 draws must also come within 0.1 of each end.
    EXPECT_LT(lo, 2.1f);
    EXPECT_GT(hi, 5.9f);
}

TEST(MinMaxFloatTest, EmptyAndReversedRangesAreGuarded) {
    MinMaxFloat empty{3.0f, 3.0f};
    EXPECT_EQ(empty.RatioByValue(3.0f), 0.0f); // no 0/0
    // Without the guard this would be 7 / 0, which is infinity.
    EXPECT_EQ(empty.RatioByValue(10.0f), 0.0f);
    EXPECT_EQ(empty.RandomValue(), 3.0f);
    EXPECT_EQ(empty.Clamp(-1.0f), 3.0f);
    MinMaxFloat reversed{6.0f, 2.0f};
    // Clamping has to sort the ends first, as `std::clamp` is undefined when the low bound exceeds
    // the high one.
    EXPECT_EQ(reversed.Clamp(1.0f), 2.0f);
    EXPECT_EQ(reversed.Clamp(9.0f), 6.0f);
    EXPECT_EQ(reversed.Clamp(4.0f), 4.0f);
    // The direction is kept, unlike in `Clamp`: 6 + (2 - 6) * 0.25 = 5.
    EXPECT_EQ(reversed.ValueByRatio(0.25f), 5.0f); // Min is still ratio 0
    const float v = reversed.RandomValue();
    EXPECT_TRUE(v >= 2.0f && v <= 6.0f);
}

TEST(MinMaxIntTest, RandomValueExcludesMaxAndCoversTheRest) {
    MinMaxInt r{1, 4};
    engine::Random::Seed(5);
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) seen.insert(r.RandomValue());
    // Max is exclusive, so 4 must not turn up, and 500 draws are ample to see the other three.
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
    EXPECT_EQ((MinMaxInt{4, 4}).RandomValue(), 4); // empty range: Min
    // A reversed range counts as empty and gives Min, whereas `MinMaxFloat` draws between its
    // swapped ends.
    EXPECT_EQ((MinMaxInt{5, 2}).RandomValue(), 5);
}

TEST(MinMaxIntTest, RatiosRoundAndEmptyRangesGiveZero) {
    MinMaxInt r{0, 10};
    EXPECT_EQ(r.ValueByRatio(0.25f), 2); // 2.5 halves to even
    EXPECT_EQ(r.ValueByRatio(0.25f, ValueRoundType::RoundUp), 3);
    EXPECT_EQ(r.ValueByRatio(0.36f), 4);
    // The ratio itself is rounded: 6 / 10 = 0.6 becomes 1 by default and 0 with `RoundDown`, so
    // the caller gets a whole number.
    EXPECT_EQ(r.RatioByValue(6), 1.0f);
    EXPECT_EQ(r.RatioByValue(6, ValueRoundType::RoundDown), 0.0f);
    EXPECT_EQ(r.Clamp(-3), 0);
    EXPECT_EQ(r.Clamp(11), 10);
    EXPECT_EQ((MinMaxInt{10, 0}).Clamp(11), 10); // reversed clamps to the same interval
    EXPECT_EQ((MinMaxInt{7, 7}).RatioByValue(9), 0.0f);
}

TEST(StringUtilsTest, ToSnakeCase) {
    struct Case { const char* in; const char* out; };
    // A capital starts a new word after a lowercase letter or digit, or when it ends a run of
    // capitals and a lowercase letter follows. So "HTMLParser" splits before the P, and "NPCs"
    // before the C. Digits stay attached to the letters before them, and a space turns into a
    // single underscore.
    for (Case c : {Case{"FinishWinScreen", "finish_win_screen"}, Case{"UIScreen2", "ui_screen2"},
                   Case{"HTMLParser", "html_parser"}, Case{"getHTTPResponse", "get_http_response"},
                   Case{"PlayerHP", "player_hp"}, Case{"ABC", "abc"}, Case{"Level10", "level10"},
                   Case{"10Levels", "10_levels"}, Case{"already_snake", "already_snake"},
                   Case{"Level Up", "level_up"}, Case{"X", "x"}, Case{"", ""}, Case{"NPCs", "np_cs"}})
        EXPECT_EQ(StringUtils::ToSnakeCase(c.in), c.out) << c.in;
}

TEST(RandomUtilsTest, RandomBoolGivesBothAndRepeatsForASeed) {
    engine::Random::Seed(11);
    int trues = 0;
    std::vector<bool> first;
    for (int i = 0; i < 1000; ++i) {
        first.push_back(RandomUtils::RandomBool());
        trues += first.back();
    }
    // For a fair coin the standard deviation over 1000 draws is about 16, so these limits lie more
    // than four deviations from 500.
    EXPECT_GT(trues, 430);
    EXPECT_LT(trues, 570);
    engine::Random::Seed(11);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(RandomUtils::RandomBool(), first[i]);
}

TEST(CustomSetPropertyUtilityTest, ReportsOnlyRealChanges) {
    engine::Color c(0.5f, 0.5f, 0.5f, 1.0f);
    EXPECT_FALSE(CustomSetPropertyUtility::SetColor(c, engine::Color(0.5f + 1e-9f, 0.5f, 0.5f, 1.0f)));
    EXPECT_TRUE(CustomSetPropertyUtility::SetColor(c, engine::Color(0.5f, 0.5f, 0.5f, 0.9f)));
    EXPECT_EQ(c.a, 0.9f);

    int value = 3;
    EXPECT_FALSE(CustomSetPropertyUtility::SetStruct(value, 3));
    EXPECT_TRUE(CustomSetPropertyUtility::SetStruct(value, 4));
    EXPECT_EQ(value, 4);

    // Equal values in separate allocations, to show that `SetClass` compares which object is held
    // and not its content.
    auto a = std::make_shared<int>(1), b = std::make_shared<int>(1);
    std::shared_ptr<int> none;
    EXPECT_FALSE(CustomSetPropertyUtility::SetClass(none, std::shared_ptr<int>()));
    EXPECT_TRUE(CustomSetPropertyUtility::SetClass(none, a));
    EXPECT_FALSE(CustomSetPropertyUtility::SetClass(none, a));
    EXPECT_TRUE(CustomSetPropertyUtility::SetClass(none, b)); // another object, though equal in value
}
