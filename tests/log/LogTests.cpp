/*
 * Checks that a nested LogCapture takes the messages logged during its lifetime, so the outer one
 * misses them, while the global counters still count both messages.
 */
#include "engine/log/Log.h"
#include <gtest/gtest.h>

using namespace engine;

TEST(Log, CaptureCountsAndNests) {
    // The counts are global, so earlier logging would skew the totals checked below.
    Log::ResetCounters();
    LogCapture outer;
    Log::Error("Can't find resource of X");
    {
        LogCapture inner;
        Log::Warning("inner only");
        EXPECT_TRUE(inner.Contains(LogLevel::Warning, "inner"));
    }
    EXPECT_TRUE(outer.Contains(LogLevel::Error, "resource of X"));
    EXPECT_FALSE(outer.Contains(LogLevel::Warning, "inner only"));
    EXPECT_EQ(Log::ErrorCount(), 1);
    EXPECT_EQ(Log::WarningCount(), 1);
}
