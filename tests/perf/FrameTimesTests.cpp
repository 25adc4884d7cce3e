// Frame-time percentiles of the run report.
#include "engine/app/FrameTimes.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using engine::FrameTimes;

TEST(FrameTimes, PercentilesOfAKnownSpread) {
    FrameTimes t;
    EXPECT_EQ(t.Percentile(0.5), 0.0); // no frames yet
    // 1..100 ms, one frame each: the p-th percentile is p ms.
    for (int ms = 100; ms >= 1; --ms) t.Add(ms);
    EXPECT_NEAR(t.Percentile(0.50), 50, FrameTimes::kBucketMs * 1.01);
    EXPECT_NEAR(t.Percentile(0.95), 95, FrameTimes::kBucketMs * 1.01);
    EXPECT_NEAR(t.Percentile(0.99), 99, FrameTimes::kBucketMs * 1.01);
    EXPECT_DOUBLE_EQ(t.Percentile(1.0), 100);
    EXPECT_DOUBLE_EQ(t.Longest(), 100);
    EXPECT_DOUBLE_EQ(t.Mean(), 50.5);
}

TEST(FrameTimes, OneSlowFrameInAHundredShowsOnlyAtTheTop) {
    FrameTimes t;
    for (int i = 0; i < 99; ++i) t.Add(10);
    t.Add(80);
    EXPECT_NEAR(t.Percentile(0.99), 10, 0.02);
    EXPECT_DOUBLE_EQ(t.Longest(), 80);
    nlohmann::json r = t.Report();
    EXPECT_EQ(r["frames"], 100);
    EXPECT_NEAR(r["p50"].get<double>(), 10, 0.02);
    EXPECT_NEAR(r["p99"].get<double>(), 10, 0.02);
    EXPECT_DOUBLE_EQ(r["longest"].get<double>(), 80);
}

TEST(FrameTimes, FramesPastTheLastBucketReportTheirOwnLength) {
    FrameTimes t;
    t.Add(5000); // a level load's frame, far past the last bucket
    t.Add(-1);   // a clock that stepped back counts as 0
    EXPECT_EQ(t.Count(), 2);
    EXPECT_DOUBLE_EQ(t.Percentile(1.0), 5000);
    EXPECT_DOUBLE_EQ(t.Longest(), 5000);
    EXPECT_DOUBLE_EQ(t.Percentile(0.5), FrameTimes::kBucketMs);
}
