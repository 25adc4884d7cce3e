// List helpers: indices, random picks, shuffles and the empty-list guards.
#include "core/utils/ListUtills.h"

#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

// Checks the list helpers on plain containers, without an engine: index clamping, random picks,
// shuffling, slicing, averaging and joining. Empty input gets special attention, because each
// helper must answer with -1, a default value or no change instead of reading an element or
// dividing by zero. The random tests seed the shared generator first, which makes their
// statistical limits repeatable.
TEST(ListUtillsTest, IndexClamps) {
    const std::vector<int> five{0, 1, 2, 3, 4};
    struct Case { int index; int clamp; int circle; int remainder; };
    for (Case c : {Case{-100, 0, 4, 0}, Case{-7, 0, 4, 2}, Case{-1, 0, 4, 1}, Case{0, 0, 0, 0},
                   Case{3, 3, 3, 3}, Case{4, 4, 4, 4}, Case{5, 4, 0, 0}, Case{99, 4, 0, 4},
                   Case{INT32_MIN, 0, 4, 3}}) {
        EXPECT_EQ(ListUtills::ClampIndex(five, c.index), c.clamp) << c.index;
        EXPECT_EQ(ListUtills::ClampIndexCircle(five, c.index), c.circle) << c.index;
        EXPECT_EQ(ListUtills::ClampIndexByRemainder(five, c.index), c.remainder) << c.index;
    }
    const std::array<int, 0> none{};
    EXPECT_EQ(ListUtills::ClampIndex(none, 2), -1);
    EXPECT_EQ(ListUtills::ClampIndexCircle(none, 2), -1);
    EXPECT_EQ(ListUtills::ClampIndexByRemainder(none, 2), -1); // no modulo by zero
}

TEST(ListUtillsTest, RandomPicksAndTheirNoneResults) {
    engine::Random::Seed(2);
    const std::vector<std::string> empty;
    // Starts at a value that is neither valid here nor the expected one, so the test proves that
    // the call overwrites it with -1.
    int index = 7;
    EXPECT_EQ(ListUtills::GetRandomElement(empty, index), "");
    EXPECT_EQ(index, -1);
    EXPECT_EQ(ListUtills::GetRandomIndex(empty), -1);
    const std::vector<int*> noPointers;
    EXPECT_EQ(ListUtills::GetRandomElement(noPointers), nullptr);

    const std::vector<std::string> items{"a", "b", "c", "d"};
    std::map<std::string, int> counts;
    for (int i = 0; i < 800; ++i) {
        const std::string& pick = ListUtills::GetRandomElement(items, index);
        // The index written by the call must belong to the same pick as the returned element, not
        // to a second draw.
        ASSERT_EQ(pick, items[static_cast<size_t>(index)]);
        ++counts[pick];
    }
    // An even pick gives each of the four items about 200 of 800 draws; 150 leaves room for chance
    // but catches an item that is favoured or left out.
    for (const auto& item : items) EXPECT_GT(counts[item], 150) << item;

    for (int i = 0; i < 100; ++i) {
        // The second argument lists values that must not be picked, so only "b" and "d" remain.
        // The call below excludes a single value instead.
        const std::string pick = ListUtills::GetRandomElement(items, std::vector<std::string>{"a", "c"});
        ASSERT_TRUE(pick == "b" || pick == "d") << pick;
        ASSERT_NE(ListUtills::GetRandomElement(items, std::string("b")), "b");
    }
    EXPECT_EQ(ListUtills::GetRandomElement(items, items), ""); // nothing left
}

TEST(ListUtillsTest, ShuffleIsAPermutationRepeatableForASeedAndReachesEveryOrder) {
    std::vector<int> base{0, 1, 2, 3, 4, 5, 6, 7};
    engine::Random::Seed(9);
    auto a = base;
    ListUtills::Shuffle(a);
    // Seeding again restarts the same random sequence, so an equal list must end in the same
    // order.
    engine::Random::Seed(9);
    auto b = base;
    ListUtills::Shuffle(b);
    EXPECT_EQ(a, b);
    EXPECT_TRUE(std::is_permutation(a.begin(), a.end(), base.begin()));
    // A shuffle may return the original order, once in 40320 for eight items, so this check
    // depends on the chosen seed.
    EXPECT_NE(a, base);

    std::map<std::vector<int>, int> orders;
    for (int i = 0; i < 1200; ++i) {
        std::vector<int> three{1, 2, 3};
        ListUtills::Shuffle(three);
        ++orders[three];
    }
    // Three items have 3! = 6 orders. Over 1200 shuffles each is expected about 200 times, so a
    // minimum above 120 exposes a missing or strongly disfavoured order.
    EXPECT_EQ(orders.size(), 6u);
    for (const auto& [order, count] : orders) EXPECT_GT(count, 120);

    std::vector<int> one{42}, none;
    ListUtills::Shuffle(one);
    ListUtills::Shuffle(none);
    EXPECT_EQ(one, std::vector<int>{42});
}

TEST(ListUtillsTest, SlicesLastItemsAveragesAndJoins) {
    const std::vector<int> items{1, 2, 3};
    EXPECT_EQ(ListUtills::GetFirstNElements(items, 2), (std::vector<int>{1, 2}));
    // The count is limited to what the list holds: 10 returns all three items, and a negative
    // count returns none.
    EXPECT_EQ(ListUtills::GetFirstNElements(items, 10), items);
    EXPECT_TRUE(ListUtills::GetFirstNElements(items, -1).empty());
    EXPECT_EQ(ListUtills::LastItem(items), 3);
    // With no fallback given, an empty list yields the element type's default value, 0 for int.
    EXPECT_EQ(ListUtills::LastItem(std::vector<int>{}), 0);
    EXPECT_EQ(ListUtills::LastItemOrDefault(std::vector<int>{}, 9), 9);
    EXPECT_EQ(ListUtills::LastItemOrDefault(items, 9), 3);

    const std::vector<glm::vec3> points{{0, 0, 0}, {2, 4, 6}};
    EXPECT_EQ(ListUtills::Average(points), glm::vec3(1, 2, 3));
    EXPECT_EQ(ListUtills::Average(std::vector<glm::vec3>{}), glm::vec3(0)); // no division by zero

    // The separator goes only between items, so there is none at the end and an empty list gives
    // empty text.
    EXPECT_EQ(ListUtills::ToJoinedString(items, [](int i) { return std::to_string(i * 10); }, ", "), "10, 20, 30");
    EXPECT_EQ(ListUtills::ToJoinedString(std::vector<int>{}, [](int i) { return std::to_string(i); }, ","), "");
}
