// Reading and writing JSON text that comes from or goes outside the game.
#include "engine/json/JsonText.h"

#include <gtest/gtest.h>

using engine::JsonReadOptions;
using engine::JsonText;
using json = nlohmann::json;

namespace {
// Puts `depth` arrays around `inner`: Nested(2) is "[[1]]".
std::string Nested(int depth, const std::string& inner = "1") {
    return std::string(size_t(depth), '[') + inner + std::string(size_t(depth), ']');
}
} // namespace

TEST(JsonTextTest, BadTextIsRefusedWithWhatAndWhere) {
    // `error` is only a part of the expected message, so a case can leave out the path or
    // position. Indices in paths count from 0: in [1, 2, -1e999] the bad number is a[2]. In the
    // syntax case column 13, counted from 1, is the closing bracket that stands where a third
    // element was due.
    struct Case { const char* what; std::string text; std::string error; };
    const Case cases[] = {
        {"overflow in an object", R"({"fields": {"_gravity": 1e999}})", "fields._gravity: number overflow parsing '1e999'"},
        {"overflow in an array", R"({"a": [1, 2, -1e999]})", "a[2]: number overflow parsing '-1e999'"},
        {"overflow at the top", "1e400", "number overflow"},
        {"too deep", Nested(300), "nested deeper than 256 levels"},
        {"deep as an attacker nests", Nested(100000), "nested deeper than 256 levels"},
        {"syntax", R"({"a": [1, 2,]})", "a[2]: parse error at line 1, column 13: syntax error"},
        {"trailing text", R"({"a": 1} x)", "syntax error"},
        {"empty", "", "syntax error"},
        {"comment where none is allowed", "// hi\n{}", "syntax error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(JsonText::Parse(c.text, &error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST(JsonTextTest, GoodTextReadsUpToTheDepthLimit) {
    std::string error;
    // The number inside the 256 arrays adds no level, so this text sits exactly on the default
    // limit.
    auto atLimit = JsonText::Parse(Nested(256), &error);
    ASSERT_TRUE(atLimit) << error;
    EXPECT_EQ(JsonText::Depth(*atLimit), 256);

    JsonReadOptions shallow;
    shallow.maxDepth = 2;
    // The object is level 1 and its array level 2, which just fits. The next text adds a third
    // level, and the error's path a[0] names the array that crosses the limit.
    EXPECT_TRUE(JsonText::Parse(R"({"a": [1]})", &error, shallow));
    EXPECT_FALSE(JsonText::Parse(R"({"a": [[1]]})", &error, shallow));
    EXPECT_NE(error.find("a[0]: nested deeper than 2 levels"), std::string::npos) << error;

    JsonReadOptions comments;
    comments.allowComments = true;
    // 1e308 is still below the largest double, about 1.8e308, so it must be read and not refused
    // as an overflow.
    auto withComment = JsonText::Parse("// why\n{\"a\": 1e308 /* big */}", &error, comments);
    ASSERT_TRUE(withComment) << error;
    EXPECT_EQ((*withComment)["a"].get<double>(), 1e308);
}

TEST(JsonTextTest, WritingReplacesBytesThatAreNotUtf8) {
    // The bytes ff and fe occur nowhere in UTF-8, and the final c3 starts a two-byte character
    // whose second byte is missing. Each of the three becomes its own U+FFFD (ef bf bd), while the
    // complete c3 a9 stays as it is.
    const json value = {{"message", std::string("bad \xff\xfe bytes \xc3")}, {"ok", "caf\xc3\xa9"}};
    const std::string text = JsonText::Write(value);
    EXPECT_EQ(text, "{\"message\":\"bad \xef\xbf\xbd\xef\xbf\xbd bytes \xef\xbf\xbd\",\"ok\":\"caf\xc3\xa9\"}");
    std::string error;
    EXPECT_TRUE(JsonText::Parse(text, &error)) << error; // what was written reads back
    // The second argument is the indent per level, here one space; the call without it above
    // writes everything on one line.
    EXPECT_EQ(JsonText::Write(json::parse(R"({"a":[1,2]})"), 1), "{\n \"a\": [\n  1,\n  2\n ]\n}");
}

TEST(JsonTextTest, DepthCountsContainersWithoutRecursing) {
    EXPECT_EQ(JsonText::Depth(json(3)), 0);
    // The longest chain counts: outer object, b's object, c's array and the array in it make 4.
    // The empty array under a reaches only 2.
    EXPECT_EQ(JsonText::Depth(json::parse(R"({"a": [], "b": {"c": [1, [2]]}})")), 4);
    json deep = json::array();
    json* cursor = &deep;
    // `deep` is already the first level, so the loop starts at 1 and adds 199,999 more. Each step
    // moves `cursor` into the array just added.
    for (int i = 1; i < 200000; ++i) cursor = &cursor->emplace_back(json::array());
    EXPECT_EQ(JsonText::Depth(deep), 200000);
}
