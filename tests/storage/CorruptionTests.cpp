/*
 * Feeds damaged, foreign and partly unreadable files to the save and preference stores and checks
 * both what a reader gets and what stays on disk. The tests put raw bytes in the folder, reopen so
 * that the stores have to parse them again, and then load. Three outcomes are told apart: a file
 * that does not parse is renamed to a numbered .corrupt copy and reads as empty, a file of another
 * format or a higher version stays in place and refuses changes, and a file with single bad
 * entries stays in use.
 */
#include "SampleValues.h"
#include "StorageTestSupport.h"

#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SaveStore.h"

using namespace engine;
using namespace storage_test;
namespace fs = std::filesystem;

namespace {
class CorruptionTest : public StoreTest {
protected:
    /// The bytes of a real save file holding every sample.
    std::string ValidFile() {
        // The samples also go to other save files and to the preferences, so the clean-up below
        // needs both DeleteAll calls and a sweep over what is left.
        WriteSamples();
        // Has to come before the deletes, which remove this file.
        std::string bytes = ReadBytes(Dir() / "SaveFile.sav");
        SaveStore::DeleteAll();
        PreferenceStore::DeleteAll();
        for (const auto& name : Listing()) fs::remove(Dir() / name);
        // Drops what the stores still hold of the samples, so a test that calls this starts from
        // an empty folder and an empty cache.
        Reopen();
        return bytes;
    }

    /// Puts `bytes` in place as SaveFile.sav, restarts, reads; expects a
    /// default, an error naming the file and the file moved aside intact.
    void ExpectMovedAside(const std::string& bytes, const std::string& aside = "SaveFile.sav.corrupt-1") {
        // The bytes must be on disk before the reopen: a store that has already read the file
        // answers from memory and would not notice them.
        WriteBytes(Dir() / "SaveFile.sav", bytes);
        Reopen();
        // Cleared after the reopen, so the error checks can match only what the load itself
        // reports.
        _log.Clear();
        // A real save file holds 2147483647 under this key, so a reader that salvaged part of a
        // truncated file would not return 5.
        EXPECT_EQ(SaveStore::Load("int.max", 5), 5);
        EXPECT_TRUE(_log.Contains(LogLevel::Error, "SaveFile.sav"));
        EXPECT_TRUE(_log.Contains(LogLevel::Error, "corrupt"));
        EXPECT_TRUE(_log.Contains(LogLevel::Error, aside));
        EXPECT_FALSE(SaveStore::FileExists());
        EXPECT_TRUE(fs::exists(Dir() / aside));
        EXPECT_EQ(ReadBytes(Dir() / aside), bytes);
        // Reads again without a second report.
        _log.Clear();
        // The new default, 6 after 5, shows that the first fallback was not stored as a value. No
        // error is due, since the damaged file no longer has the name being read.
        EXPECT_EQ(SaveStore::Load("int.max", 6), 6);
        EXPECT_EQ(_log.Count(LogLevel::Error), 0);
    }
};
} // namespace

TEST_F(CorruptionTest, DamagedFilesReadAsEmptyAndAreMovedAside) {
    struct Case { const char* what; std::string bytes; };
    // Runs from bytes that are no JSON to JSON of the wrong shape. The binary case passes its
    // length, 4, because its first byte is NUL and a plain C string would end there and repeat the
    // empty case.
    const Case cases[] = {
        {"garbage", "this is not a save file"},
        {"empty", ""},
        {"binary", std::string("\x00\x01\x02\xff", 4)},
        {"not an object", "[1, 2, 3]"},
        {"no format", R"({"version": 1, "values": {}})"},
        {"no version", R"({"format": "ragdoll-save", "values": {}})"},
        {"values not an object", R"({"format": "ragdoll-save", "version": 1, "values": [1]})"},
        {"invalid UTF-8 inside", "{\"format\": \"ragdoll-save\", \"version\": 1, \"values\": {\"\xff\": 1}}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectMovedAside(c.bytes);
        // Frees the number 1 for the next case; with the copy still there the next file would
        // become .corrupt-2.
        fs::remove(Dir() / "SaveFile.sav.corrupt-1");
    }
}

TEST_F(CorruptionTest, TruncatedFilesAtAnyLengthReadAsEmpty) {
    const std::string valid = ValidFile();
    // Keeps the lengths below apart and the subtraction from wrapping: from 1001 bytes on, a third
    // is at least 333, well past the fixed length of 10.
    ASSERT_GT(valid.size(), 1000u);
    // Three bytes is the shortest useful cut at the end. The file ends in a line break, the outer
    // closing brace and another line break, so dropping one byte would lose only white space and
    // leave valid JSON.
    for (size_t length : {size_t(1), size_t(10), valid.size() / 3, valid.size() / 2, valid.size() - 3}) {
        SCOPED_TRACE(length);
        ExpectMovedAside(valid.substr(0, length));
        fs::remove(Dir() / "SaveFile.sav.corrupt-1");
    }
}

TEST_F(CorruptionTest, LaterCorruptCopiesDoNotOverwriteEarlierOnes) {
    ExpectMovedAside("first");
    // The first copy is left in place on purpose, so the number 1 is taken and the second file has
    // to get 2.
    ExpectMovedAside("second", "SaveFile.sav.corrupt-2");
    EXPECT_EQ(ReadBytes(Dir() / "SaveFile.sav.corrupt-1"), "first");
}

TEST_F(CorruptionTest, SavingAfterCorruptionStartsAGoodFile) {
    ExpectMovedAside("{\"format\": \"ragdoll-save\", \"vers");
    // Saving works at once because the damaged file has given up the name; a foreign file keeps
    // its name and makes the save fail.
    EXPECT_TRUE(SaveStore::Save("gold", 9));
    Reopen();
    EXPECT_EQ(SaveStore::Load("gold", 0), 9);
    EXPECT_EQ(Listing(), (std::vector<std::string>{"SaveFile.sav", "SaveFile.sav.corrupt-1"}));
}

TEST_F(CorruptionTest, FilesOfOtherFormatsOrNewerVersionsAreLeftAlone) {
    // The first case has no version either. A foreign format name is enough to leave a file alone,
    // while the store's own format without a version counts as corrupt.
    const std::string cases[] = {
        R"({"format": "someone-else", "values": {"gold": 1}})",
        R"({"format": "ragdoll-save", "version": 99, "values": {"gold": {"type": "int", "value": 1}}})",
    };
    for (const auto& bytes : cases) {
        SCOPED_TRACE(bytes);
        WriteBytes(Dir() / "Other.sav", bytes);
        Reopen();
        _log.Clear();
        // Both files hold gold as 1, so a reader that ignored the format or the version would
        // return 1 here.
        EXPECT_EQ(SaveStore::Load("gold", 0, "Other.sav"), 0);
        EXPECT_TRUE(_log.Contains(LogLevel::Error, "Other.sav"));
        EXPECT_FALSE(SaveStore::Save("gold", 2, "Other.sav"));
        EXPECT_FALSE(SaveStore::DeleteFile("Other.sav"));
        EXPECT_EQ(ReadBytes(Dir() / "Other.sav"), bytes);
        // The exact listing also rules out a .corrupt copy and a leftover temporary file.
        EXPECT_EQ(Listing(), std::vector<std::string>{"Other.sav"});
    }
}

TEST_F(CorruptionTest, UnreadableEntriesReadAsDefaultsAndSurviveRewrites) {
    // The numbers sit just past the limits: 2147483648 is one above the largest int32, 1e39
    // exceeds the largest float of about 3.4e38, and 2023 has no 29 February. A float written as a
    // bare 3 is accepted.
    WriteBytes(Dir() / "SaveFile.sav", R"({"format": "ragdoll-save", "version": 1, "values": {
        "good": {"type": "int", "value": 1},
        "too_big": {"type": "int", "value": 2147483648},
        "fraction": {"type": "int", "value": 1.5},
        "huge_float": {"type": "float", "value": 1e39},
        "whole_float": {"type": "float", "value": 3},
        "bad_date": {"type": "date", "value": "2023-02-29T00:00:00Z"},
        "bad_list": {"type": "strings", "value": ["a", 1]},
        "untyped": {"value": 1},
        "future": {"type": "quaternion", "value": [0, 0, 0, 1]}
    }})");
    Reopen();
    EXPECT_EQ(SaveStore::Load("good", 0), 1);
    EXPECT_EQ(SaveStore::Load("whole_float", 0.0f), 3.0f);
    EXPECT_EQ(SaveStore::Load("too_big", -1), -1);
    EXPECT_EQ(SaveStore::Load("fraction", -1), -1);
    EXPECT_EQ(SaveStore::Load("huge_float", -1.0f), -1.0f);
    EXPECT_EQ(SaveStore::Load("bad_date", DateTime(2000, 1, 1)), DateTime(2000, 1, 1));
    // The good first element "a" must not come back alone: one bad element spoils the list.
    EXPECT_EQ(SaveStore::Load("bad_list", StringList{}), StringList{});
    // The entries "untyped" and "future" were not loaded above, so their errors must come from
    // reading the file and not from a lookup. KeyExists is true even where Load falls back to the
    // default.
    for (const char* key : {"too_big", "fraction", "huge_float", "bad_date", "bad_list", "untyped", "future"}) {
        EXPECT_TRUE(_log.Contains(LogLevel::Error, std::string("key \"") + key + "\"")) << key;
        EXPECT_TRUE(SaveStore::KeyExists(key)) << key;
    }
    EXPECT_TRUE(_log.Contains(LogLevel::Error, "SaveFile.sav"));
    EXPECT_EQ(Listing(), std::vector<std::string>{"SaveFile.sav"});  // not moved aside

    // A newer build's entry must not be lost because this one rewrote the file.
    ASSERT_TRUE(SaveStore::Save("good", 2));
    // Saving under the key of an unreadable entry replaces that entry; the other unreadable ones
    // are carried along by the rewrite.
    ASSERT_TRUE(SaveStore::Save("too_big", 7));
    const auto written = nlohmann::json::parse(ReadBytes(Dir() / "SaveFile.sav"));
    EXPECT_EQ(written["values"]["future"], nlohmann::json::parse(R"({"type": "quaternion", "value": [0, 0, 0, 1]})"));
    Reopen();
    EXPECT_EQ(SaveStore::Load("good", 0), 2);
    EXPECT_EQ(SaveStore::Load("too_big", 0), 7);
}

TEST_F(CorruptionTest, CorruptPreferencesReadAsDefaultsAndAreMovedAside) {
    WriteBytes(Dir() / "Preferences.prefs", "{\"format\": \"ragdoll-pref");
    Reopen();
    EXPECT_EQ(PreferenceStore::GetFloat("volume", 0.8f), 0.8f);
    EXPECT_TRUE(_log.Contains(LogLevel::Error, "Preferences.prefs"));
    EXPECT_TRUE(fs::exists(Dir() / "Preferences.prefs.corrupt-1"));
    // The setter alone must reach the disk, as the reopen follows without a call to Save.
    EXPECT_TRUE(PreferenceStore::SetFloat("volume", 0.5f));
    Reopen();
    EXPECT_EQ(PreferenceStore::GetFloat("volume", 0.8f), 0.5f);
}
