// Every input under tests/fuzz_regressions/<target>/ goes through the code of
// its fuzz target again: inputs that once crashed must stay harmless.
#include "targets/DataTargets.h"
#include "targets/SaveFileTarget.h"
#include "targets/TextTargets.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {
struct Target {
    const char* folder;
    void (*run)(const uint8_t*, size_t);
};

// The data root is shared by the whole process, so TearDown puts the tests' own data folder back;
// otherwise later tests in the same run would read from the fuzz root.
class FuzzRegressionTest : public testing::Test {
protected:
    void SetUp() override { engine::Resources::SetDataRoot(fuzz::DataRoot(TEST_SOURCE_DIR).string()); }
    void TearDown() override { engine::Resources::SetDataRoot(TEST_SOURCE_DIR "/data"); }
    engine::LogCapture _log;
};
} // namespace

TEST_F(FuzzRegressionTest, EveryKeptInputIsHarmless) {
    const Target targets[] = {
        {"save_file", fuzz::SaveFileRoundTrip}, {"data_asset", fuzz::TemplateOrAsset}, {"scene", fuzz::Scene},
        {"localization", fuzz::LocalizationTable}, {"guid_map", fuzz::GuidMap}, {"remote_settings", fuzz::RemoteSettings},
    };
    for (const auto& target : targets) {
        const fs::path folder = fs::path(TEST_SOURCE_DIR) / "tests/fuzz_regressions" / target.folder;
        // Stops here on a missing folder, because directory_iterator would throw on it.
        ASSERT_TRUE(fs::is_directory(folder)) << folder;
        int inputs = 0;
        for (const auto& entry : fs::directory_iterator(folder)) {
            SCOPED_TRACE(entry.path().string());
            std::stringstream bytes;
            // Read in binary so the target gets the exact bytes. An empty file leaves an empty
            // string, and the target then runs with size 0.
            bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
            const std::string input = bytes.str();
            // No result is checked: an input passes when the call returns without a crash or a
            // reported failure.
            target.run(reinterpret_cast<const uint8_t*>(input.data()), input.size());
            ++inputs;
        }
        // Without this count an emptied folder would pass with nothing run.
        EXPECT_GT(inputs, 0) << target.folder << " keeps no inputs";
    }
}
