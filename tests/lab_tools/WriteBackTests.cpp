// The overlay's write-back: one value replaced, every other byte kept.
#include "lab/TuningOverlay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {
std::string Read(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
} // namespace

TEST(TuningWriteBack, ReplacesOnlyTheFieldsNumberAndRefusesWhatIsNotThere) {
    // The process id in the name keeps test runs at the same time off each other's file.
    std::string file = (std::filesystem::temp_directory_path() / ("write-back-" + std::to_string(getpid()) + ".json")).string();
    // The field's name also stands inside the comment string, ahead of the real field, and three
    // spaces precede the 300. A plain search for the name would hit the wrong place, and writing
    // the JSON anew would lose the spacing.
    const std::string before =
        "{\n  \"type\": \"EnemySettings\",\n  \"comment\": \"_movingSpeed is the push\",\n  \"fields\": {\n"
        "    \"_movingSpeed\":   300,\n    \"_edgeLookAhead\": 1.0\n  }\n}\n";
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // WriteBack reads it.
    std::ofstream(file, std::ios::binary) << before;
    std::string message;
    ASSERT_TRUE(TuningOverlay::WriteBack(file, "_movingSpeed", 262.5, message)) << message;
    std::string expected = before;
    expected.replace(expected.find("300"), 3, "262.5");
    EXPECT_EQ(Read(file), expected);
    // The whole number 3 is written as "3", not "3.0". `expected` still holds the first edit, so
    // that one must survive the second.
    ASSERT_TRUE(TuningOverlay::WriteBack(file, "_edgeLookAhead", 3, message)) << message;
    expected.replace(expected.find("1.0"), 3, "3");
    EXPECT_EQ(Read(file), expected);

    EXPECT_FALSE(TuningOverlay::WriteBack(file, "_noSuchField", 1, message));
    EXPECT_NE(message.find("_noSuchField"), std::string::npos);
    // A refused write leaves the file byte for byte as it was.
    EXPECT_EQ(Read(file), expected);
    std::remove(file.c_str());
    EXPECT_FALSE(TuningOverlay::WriteBack(file, "_movingSpeed", 1, message));
    EXPECT_NE(message.find(file), std::string::npos);
}
