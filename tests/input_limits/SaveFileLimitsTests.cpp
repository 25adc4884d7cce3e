// Save files that once stopped every start: numbers past the double range
// and values nested deeper than the reader can follow.
#include "../storage/StorageTestSupport.h"

#include "engine/storage/SaveFileCodec.h"
#include "engine/storage/SaveStore.h"

using namespace engine;
using namespace storage_test;
namespace fs = std::filesystem;

namespace {
// Sets `entry` as value "x" beside a sound "gold" of 7, so a test can tell whether one bad value
// costs the whole file.
std::string SaveWith(const std::string& entry) {
    return R"({"format": "ragdoll-save", "version": 1, "values": {"gold": {"type": "int", "value": 7}, "x": )" +
           entry + "}}";
}
// The innermost array is empty, so the depth is exactly the argument: Nested(1) is "[]".
std::string Nested(int depth) { return std::string(size_t(depth), '[') + std::string(size_t(depth), ']'); }

class SaveFileLimitsTest : public StoreTest {};
} // namespace

TEST_F(SaveFileLimitsTest, FilesTheReaderCannotUseAreMovedAsideAndDefaultsUsed) {
    struct Case { const char* what; std::string bytes; const char* problem; };
    const Case cases[] = {
        {"float overflow", SaveWith(R"({"type": "float", "value": 1e999})"), "number overflow"},
        {"negative overflow", SaveWith(R"({"type": "json", "value": [-1e999]})"), "number overflow"},
        {"overflowing version", R"({"format": "ragdoll-save", "version": 1e999, "values": {}})", "number overflow"},
        {"100,000 levels deep", SaveWith(R"({"type": "json", "value": )" + Nested(100000) + "}"), "nested deeper"},
        {"just past the limit", SaveWith(R"({"type": "json", "value": )" + Nested(SaveFileCodec::MaxValueDepth + 1) + "}"),
         "nested deeper"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(Dir() / "SaveFile.sav", c.bytes);
        Reopen();
        // Cleared after Reopen, so the errors checked below have to come from the Load that
        // follows.
        _log.Clear();
        // Getting the default 5 and not the file's 7 shows that the file is dropped whole, even
        // though its "gold" entry is sound.
        EXPECT_EQ(SaveStore::Load("gold", 5), 5);
        EXPECT_TRUE(_log.Contains(LogLevel::Error, "SaveFile.sav"));
        EXPECT_TRUE(_log.Contains(LogLevel::Error, c.problem));
        EXPECT_TRUE(_log.Contains(LogLevel::Error, "moved it aside"));
        // The moved file must hold the same bytes, so nothing of the player's save is lost.
        EXPECT_EQ(ReadBytes(Dir() / "SaveFile.sav.corrupt-1"), c.bytes);
        // The game goes on with a fresh file.
        EXPECT_TRUE(SaveStore::Save("gold", 8));
        // Reopened so that the 8 has to come from the new file and not from memory.
        Reopen();
        EXPECT_EQ(SaveStore::Load("gold", 0), 8);
        // Both files go before the next round, which expects the name corrupt-1 again and writes
        // its own save.
        fs::remove(Dir() / "SaveFile.sav.corrupt-1");
        fs::remove(Dir() / "SaveFile.sav");
    }
}

// Counterpart of the "just past the limit" case: exactly MaxValueDepth levels must pass both the
// writer and the reader, with no error logged on the way back.
TEST_F(SaveFileLimitsTest, TheDeepestValueAllowedIsWrittenAndReadBack) {
    const nlohmann::json deepest = nlohmann::json::parse(Nested(SaveFileCodec::MaxValueDepth));
    ASSERT_TRUE(SaveStore::Save("tree", deepest));
    Reopen();
    _log.Clear();
    EXPECT_EQ(SaveStore::Load("tree", nlohmann::json()), deepest);
    EXPECT_EQ(_log.Count(LogLevel::Error), 0);
}

// The limit is enforced on saving too. Otherwise one value that is too deep would be written, and
// the next start would move the whole file aside with every other value in it.
TEST_F(SaveFileLimitsTest, AValueTooDeepToReadBackIsRefusedAndTheOldOneKept) {
    ASSERT_TRUE(SaveStore::Save("tree", nlohmann::json::array()));
    const nlohmann::json tooDeep = nlohmann::json::parse(Nested(SaveFileCodec::MaxValueDepth + 1));
    EXPECT_FALSE(SaveStore::Save("tree", tooDeep));
    EXPECT_TRUE(_log.Contains(LogLevel::Error, "nests deeper"));
    // After reopening, the empty array saved first must still be there, and no corrupt-1 file may
    // exist: the refused value never reached the disk.
    Reopen();
    EXPECT_EQ(SaveStore::Load("tree", nlohmann::json()), nlohmann::json::array());
    EXPECT_FALSE(fs::exists(Dir() / "SaveFile.sav.corrupt-1"));
}
