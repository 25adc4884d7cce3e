// The offline analytics file of a long-played install stays bounded.
#include "engine/platform/JsonlAnalyticsSdk.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// Reports far more events than one analytics file may hold, then checks that exactly two bounded
// files are left and that the newest event is the last line of the current one. Counting the lines
// of both shows that older events were dropped.
int Lines(const fs::path& file) {
    std::ifstream in(file);
    int n = 0;
    for (std::string line; std::getline(in, line);) ++n;
    return n;
}
} // namespace

TEST(AnalyticsFileTest, TheEventsFileIsRotatedKeepingOnePreviousFile) {
    fs::path dir = fs::temp_directory_path() / ("ragdoll-analytics-" + std::to_string(getpid()));
    fs::remove_all(dir);
    engine::JsonlAnalyticsSdkSettings settings;
    settings.directory = dir;
    settings.bufferSize = 1;
    settings.maxFileBytes = 4096;
    settings.runId = "0123456789abcdef";
    const int events = 400; // ~120 bytes each: many times the limit
    {
        // The inner block ends the sdk's life before the files are read, so whatever its
        // destructor still does is done by then.
        engine::JsonlAnalyticsSdk sdk(settings);
        sdk.Initialize();
        for (int i = 0; i < events; ++i) sdk.ReportEvent("level_start");
        EXPECT_EQ(sdk.WrittenCount(), events);
    }
    fs::path current = dir / engine::JsonlAnalyticsSdk::RelativePath;
    fs::path previous = dir / engine::JsonlAnalyticsSdk::PreviousRelativePath;
    ASSERT_TRUE(fs::exists(current));
    ASSERT_TRUE(fs::exists(previous));
    EXPECT_LE(fs::file_size(current), 4096u);
    EXPECT_LE(fs::file_size(previous), 4096u);
    // An event is far smaller than the 1096 bytes between this bound and the limit, so a smaller
    // file would mean a rotation that came too early.
    EXPECT_GT(fs::file_size(previous), 3000u) << "rotated only when full";
    // Only these two: the oldest events went, the newest are all there, lines whole.
    int files = 0;
    for (auto& e : fs::directory_iterator(dir / "analytics")) files += e.is_regular_file();
    EXPECT_EQ(files, 2);
    std::ifstream in(current);
    std::string last, line;
    while (std::getline(in, line)) last = line;
    // The last of 400 events must carry number 400, so the numbering starts at 1 and runs on
    // across rotations.
    EXPECT_NE(last.find("\"seq\":" + std::to_string(events)), std::string::npos) << last;
    EXPECT_LT(Lines(current) + Lines(previous), events);
    fs::remove_all(dir);
}
