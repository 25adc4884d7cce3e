/*
 * Tests that a batch of changes to one save file lands as a whole or not at all. Changes are
 * collected with Set and Delete and reach the store in Commit; the tests then look at the values
 * in memory, after a reopen, or from another process's folder. Atomicity is tried in three ways:
 * with a change that cannot be stored, with a folder that cannot be written, and with a writer
 * killed at a random moment.
 */
#include "StorageTestSupport.h"

#include "SampleValues.h"

#include "engine/storage/SaveBatch.h"
#include "engine/storage/SaveStore.h"

#include <chrono>
#include <csignal>
#include <random>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>

using namespace engine;
using namespace storage_test;
namespace fs = std::filesystem;

namespace {
class SaveBatchTest : public StoreTest {};

struct Unconvertible {};
// Fails during the conversion to JSON, so the batch meets an exception from the caller's own type
// and not merely a bad value.
[[maybe_unused]] void to_json(nlohmann::json&, const Unconvertible&) { throw std::runtime_error("no form for it"); }
} // namespace

TEST_F(SaveBatchTest, EveryKeyOfACommitReadsBackAfterARestart) {
    // Written beforehand so that the Delete in the batch has a key on disk to remove.
    ASSERT_TRUE(SaveStore::Save("stale", 7, "Progress.sav"));
    ASSERT_TRUE(SaveBatch("Progress.sav")
                    .Set("count", 3)
                    .Set("index", 1)
                    .Set("name", "yard")
                    .Set("skins", StringList{"red", "blue"})
                    .Delete("stale")
                    .Set("count", 4)  // the later change of a key wins
                    .Commit());
    Reopen();
    EXPECT_EQ(SaveStore::Load("count", 0, "Progress.sav"), 4);
    EXPECT_EQ(SaveStore::Load("index", 0, "Progress.sav"), 1);
    EXPECT_EQ(SaveStore::Load("name", "", "Progress.sav"), "yard");
    EXPECT_EQ(SaveStore::Load("skins", StringList{}, "Progress.sav"), (StringList{"red", "blue"}));
    EXPECT_FALSE(SaveStore::KeyExists("stale", "Progress.sav"));
}

// Each case spoils one change of a batch; none of the batch may land.
TEST_F(SaveBatchTest, ABadChangeRefusesTheWholeBatch) {
    struct Case {
        const char* what;
        void (*spoil)(SaveBatch&);
    };
    const Case cases[] = {
        {"an empty key", [](SaveBatch& b) { b.Set("", 1); }},
        {"a key that is not UTF-8", [](SaveBatch& b) { b.Set("\xff\xfe", 1); }},
        {"text that is not UTF-8", [](SaveBatch& b) { b.Set("name", std::string("\xc3\x28")); }},
        {"a record that does not convert", [](SaveBatch& b) { b.Set("record", Unconvertible{}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Sets the known state again for each case, which also shows that a refused batch does not
        // block the next one.
        ASSERT_TRUE(SaveBatch().Set("coins", 10).Set("owned", false).Commit());
        _log.Clear();
        SaveBatch batch;
        // Good changes stand on both sides of the bad one. A batch applied up to the fault would
        // leave coins at 0, and one that only skipped the fault would leave owned at true.
        batch.Set("coins", 0);
        c.spoil(batch);
        batch.Set("owned", true);
        EXPECT_FALSE(batch.Commit());
        // A failed Commit empties the batch as well, and an empty one commits with success, so
        // calling Commit again is no retry; the changes have to be set anew.
        EXPECT_TRUE(batch.Empty());
        EXPECT_GT(_log.Count(LogLevel::Error), 0);
        // The first pass looks at the running store, the second at what a restart reads from disk.
        // Both defaults differ from the expected values.
        for (bool restarted : {false, true}) {
            if (restarted) Reopen();
            EXPECT_EQ(SaveStore::Load("coins", -1), 10);
            EXPECT_FALSE(SaveStore::Load("owned", true));
        }
    }
}

TEST_F(SaveBatchTest, AFailedWriteLeavesMemoryAsTheDiskHasIt) {
    const fs::path store = Dir() / "store";
    // A folder below the test's own, so that the test can replace it with a file.
    SaveStore::SetDirectory(store);
    ASSERT_TRUE(SaveBatch().Set("coins", 10).Set("skin", "red").Commit());
    // Root ignores permissions, so break the directory itself: make it a file.
    fs::remove_all(store);
    // With a plain file at this path nothing can be created below it, so the write has to fail.
    WriteBytes(store, "in the way");
    EXPECT_FALSE(SaveBatch().Set("coins", 0).Delete("skin").Set("new", 1).Commit());
    // The save file is gone from disk, so these answers come from memory, which must still hold
    // the state of the last good commit.
    EXPECT_EQ(SaveStore::Load("coins", -1), 10);
    EXPECT_EQ(SaveStore::Load("skin", ""), "red");
    EXPECT_FALSE(SaveStore::KeyExists("new"));
}

TEST_F(SaveBatchTest, AnUncommittedBatchWritesNothing) {
    { SaveBatch("Untouched.sav").Set("coins", 5); }
    // The batch above went out of scope without Commit: its destructor drops the changes and does
    // not write them.
    EXPECT_FALSE(SaveStore::FileExists("Untouched.sav"));
    EXPECT_TRUE(SaveBatch("Untouched.sav").Commit());  // nothing to write is no failure
    EXPECT_FALSE(SaveStore::FileExists("Untouched.sav"));
}

// Two keys saved one after the other can be split by a kill; in one batch never.
TEST_F(SaveBatchTest, AKilledWriterNeverLeavesHalfABatch) {
    std::mt19937 rng(7);
    // Microseconds, so the kill comes up to 40 ms after the ready line, at a point not tied to
    // whole milliseconds.
    std::uniform_int_distribution<int> delayUs(0, 40000);
    for (int run = 0; run < 12; ++run) {
        SCOPED_TRACE(testing::Message() << "run " << run);
        TempDir dir;
        {
            ChildProcess child({"batch", dir.Path().string()});
            ASSERT_EQ(child.ReadLine(), "ready");
            std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
            child.Kill(SIGKILL);
            const int status = child.Wait();
            // Makes sure that the signal ended the child; a child that stopped by itself would
            // prove nothing about interrupted writes.
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the loop ended by itself";
        }
        SaveStore::SetDirectory(dir.Path());
        const int32_t counter = SaveStore::Load("counter", -1);
        EXPECT_GE(counter, 20);
        // Stricter than the test with separate saves, where the tag may lag one round behind:
        // counter and tag share a batch here, so they must name the same round.
        EXPECT_EQ(SaveStore::Load("tag", ""), LoopTag(counter));
    }
}
