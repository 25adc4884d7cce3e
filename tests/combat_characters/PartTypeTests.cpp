// Body part flags as designers write them.
#include "combat/characters/CharacterPartType.h"

#include "engine/data/ReadContext.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

namespace {

// One input and the result it must give. `expected` is compared only when `ok` is true, so its
// None in the failing rows is never looked at.
struct ReadCase {
    const char* json;
    bool ok;
    CharacterPartType expected;
};

class PartTypeRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(PartTypeRead, ReadsNamesListsAndNumbers) {
    const ReadCase& c = GetParam();
    engine::LogCapture log;
    engine::ReadContext ctx("Fighter.json");
    // Head differs from every expected result, so a failed read that wrote anything, even None,
    // would show.
    CharacterPartType value = CharacterPartType::Head; // a failed read leaves it alone
    bool ok = engine::FieldCodec<CharacterPartType>::Read(nlohmann::json::parse(c.json), value, ctx);
    EXPECT_EQ(ok, c.ok);
    if (c.ok) {
        EXPECT_EQ(value, c.expected);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    } else {
        EXPECT_EQ(value, CharacterPartType::Head);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Fighter.json"));
    }
}

// A bare number is taken as the flag value itself: 16384 is 1 << 14, which is FootL. Inside a list
// a number fails the whole read, and the valid HandR before it must not reach the value either.
INSTANTIATE_TEST_SUITE_P(
    Cases, PartTypeRead,
    ::testing::Values(ReadCase{R"("HandR")", true, CharacterPartType::HandR},
                      ReadCase{R"(["HandR", "LowArmR"])", true, CharacterPartType::HandR | CharacterPartType::LowArmR},
                      ReadCase{R"("None")", true, CharacterPartType::None}, ReadCase{R"([])", true, CharacterPartType::None},
                      ReadCase{"16384", true, CharacterPartType::FootL}, ReadCase{R"("Hand")", false, CharacterPartType::None},
                      ReadCase{R"(["HandR", 3])", false, CharacterPartType::None}, ReadCase{"true", false, CharacterPartType::None}));

TEST(PartType, FlagsCombineAndPrintInOrder) {
    CharacterPartType fist = CharacterPartType::HandR | CharacterPartType::LowArmR;
    // One shared bit is enough, whichever argument is the larger set.
    EXPECT_TRUE(HasAnyPart(fist, CharacterPartType::HandR));
    EXPECT_TRUE(HasAnyPart(CharacterPartType::HandR, fist));
    EXPECT_FALSE(HasAnyPart(fist, CharacterPartType::HandL | CharacterPartType::Head));
    // HandR was combined first but prints second: the OR keeps no order, so text and JSON follow
    // the type's own.
    EXPECT_EQ(ToString(fist), "LowArmR|HandR");
    EXPECT_EQ(ToString(CharacterPartType::None), "None");
    engine::WriteContext w;
    nlohmann::json written = engine::FieldCodec<CharacterPartType>::Write(fist, w);
    EXPECT_EQ(written, nlohmann::json::parse(R"(["LowArmR", "HandR"])"));
}

} // namespace
