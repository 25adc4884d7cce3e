// The run report holds logged text verbatim, and logged text quotes what
// came from outside: file contents, folder names, parse errors.
#include "../support/EngineFixture.h"

#include "engine/json/JsonText.h"
#include "engine/log/Log.h"

#include <fstream>
#include <sstream>

namespace {
class ReportWriterTest : public EngineFixture {};
} // namespace

TEST_F(ReportWriterTest, TextThatIsNotUtf8IsWrittenReplaced) {
    {
        engine::LogCapture quiet;
        engine::Log::ResetCounters(); // the report keeps the first few hundred problems
        engine::Log::Error("Can't read '/data/\xff\xfe-folder': garbage \xc3(");
        engine::Log::Warning(std::string("truncated \xe2\x82", 12));
    }
    const std::string file = (saveDir / "report.json").string();
    ASSERT_TRUE(engine->WriteReport(file));
    std::stringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    std::string error;
    auto report = engine::JsonText::Parse(text.str(), &error);
    ASSERT_TRUE(report) << error;
    bool found = false;
    for (const auto& problem : (*report)["problems"])
        if (problem["message"].get<std::string>() == "Can't read '/data/\xef\xbf\xbd\xef\xbf\xbd-folder': garbage \xef\xbf\xbd(")
            found = true;
    EXPECT_TRUE(found) << text.str();
}
