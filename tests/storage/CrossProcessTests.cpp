/*
 * Checks that saved values cross from one process to another and that a writer killed at a random
 * moment leaves a whole file. A child gets a mode word and a folder, so the two sides share
 * nothing but the files in it. The kill test depends on its order: wait for the ready line, sleep,
 * kill, reap, and only then open the folder.
 */
#include "SampleValues.h"
#include "StorageTestSupport.h"

#include "engine/storage/SaveStore.h"

#include <chrono>
#include <csignal>
#include <random>
#include <sys/wait.h>
#include <thread>

using namespace engine;
using namespace storage_test;
namespace fs = std::filesystem;

namespace {
class CrossProcessTest : public StoreTest {};
} // namespace

TEST_F(CrossProcessTest, ValuesWrittenHereReadBackInAFreshProcess) {
    ASSERT_TRUE(WriteSamples());
    const ChildResult check = RunChild({"check", Dir().string()});
    EXPECT_EQ(check.exitCode, 0) << check.output;
}

TEST_F(CrossProcessTest, ValuesWrittenByAnotherProcessReadBackHere) {
    const ChildResult write = RunChild({"write", Dir().string()});
    ASSERT_EQ(write.exitCode, 0) << write.output;
    // Makes this process read the folder anew, as the child has changed it behind the back of the
    // local cache.
    Reopen();
    EXPECT_EQ(CheckSamples(), std::vector<std::string>{});
    EXPECT_EQ(_log.Count(LogLevel::Error), 0);
}

TEST_F(CrossProcessTest, KillingAWriterLeavesTheOldOrTheNewFileNeverABrokenOne) {
    // A fixed seed repeats the sequence of delays, though scheduling still moves the exact moment
    // of each kill.
    std::mt19937 rng(20240229);
    std::uniform_int_distribution<int> delayMs(0, 60);
    for (int run = 0; run < 8; ++run) {
        SCOPED_TRACE(testing::Message() << "run " << run);
        // A new folder for each run, so a counter left by an earlier child cannot satisfy the
        // checks.
        TempDir dir;
        {
            ChildProcess child({"loop", dir.Path().string()});
            ASSERT_EQ(child.ReadLine(), "ready");
            // Land the kill at a different point of a write each run.
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(rng)));
            // Adds a part below the millisecond: a draw of 10 adds 370 microseconds, the largest
            // draw, 60, adds 2220.
            std::this_thread::sleep_for(std::chrono::microseconds(delayMs(rng) * 37));
            child.Kill(SIGKILL);
            // The child must be dead and reaped before the folder is opened, because the store
            // spares the temporary files of processes that still run.
            const int status = child.Wait();
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the loop ended by itself";
        }
        SaveStore::SetDirectory(dir.Path());
        _log.Clear();
        const int32_t counter = SaveStore::Load("counter", -1);
        const std::string tag = SaveStore::Load("tag", "");
        EXPECT_EQ(_log.Count(LogLevel::Error), 0) << (_log.Entries().empty() ? "" : _log.Entries()[0].message);
        // The delay can be 0, so this bound needs a child that has finished round 20 before it
        // prints ready. The default of -1 fails it when the file is missing or unreadable.
        EXPECT_GE(counter, 20);
        // Round i saves the counter, then the tag: a whole file holds tag i-1 or i.
        if (counter >= 20)
            EXPECT_TRUE(tag == LoopTag(counter) || tag == LoopTag(counter - 1))
                << "counter " << counter << ", tag of " << tag.size() << " bytes: " << tag.substr(0, 20);
        // The killed writer's temporary file is gone once a store opens the folder.
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir.Path())) names.push_back(e.path().filename().string());
        EXPECT_EQ(names, std::vector<std::string>{"SaveFile.sav"});
    }
}
