// Remote settings against a real local server: every bad answer gives the
// default (within its time limit), a good one the parsed value, one download
// serves every caller meanwhile, and a failure is tried again later.
#include "RemoteTestSupport.h"

#include "services/remote/RemoteManager.h"
#include "services/remote/RemoteUtils.h"

#include "engine/log/Log.h"

#include <optional>
#include <string>
#include <vector>

namespace {

// Exercises the path from a settings object through a download to a parsed value, against a real
// local server. Each request passes a callback that stores its answer, and RunUntil runs frames
// until that answer exists or time is up. The fixture's settings carry the default "fail" / "XX",
// so the country "XX" marks a fallback and any other a parsed reply. Hit counts on the server tell
// a shared or remembered download from a new one.
struct BadAnswer {
    const char* name;
    const char* path; // "" for the server that never answers
    // A fragment of the message that names the cause, so a case cannot pass by failing for another
    // reason.
    const char* logged;
};

// Every parameter gets its own fixture, so no download or server state passes from one bad answer
// to the next.
class RemoteBadAnswerTest : public RemoteFixture, public ::testing::WithParamInterface<BadAnswer> {};

TEST_P(RemoteBadAnswerTest, GivesTheDefaultWithinItsLimit) {
    const BadAnswer& c = GetParam();
    RemoteManager* remote = RemoteManager::Instance();
    // Set before the request; the case that never answers relies on the one-second total to end.
    remote->_requestSettings.connectTimeoutSeconds = 0.5;
    remote->_requestSettings.totalTimeoutSeconds = 1.0;
    // Reads the first character of the path: an empty string starts with its terminator, which
    // selects the silent server.
    std::string uri = *c.path ? server.Url(c.path) : server.SilentUrl();

    engine::LogCapture log;
    // Empty until the callback runs, which keeps "no answer yet" apart from "answered with the
    // default".
    std::optional<GeoDataInfo> answer;
    RemoteUtils::GetRemoteInfo<GeoDataInfo>(Settings(uri), [&](GeoDataInfo info) { answer = info; });
    double took = RunUntil([&] { return answer.has_value(); });

    // ASSERT, because the lines below dereference the optional.
    ASSERT_TRUE(answer.has_value()) << c.name;
    EXPECT_EQ(answer->status, "fail") << c.name;
    EXPECT_EQ(answer->country, "XX") << c.name;
    // RunUntil would wait up to ten seconds, so this is the check that holds the request to its
    // limit: one second plus slack.
    EXPECT_LT(took, 2.0) << c.name << " took " << took << " s";
    // The cases differ in severity, so the text may appear at either level.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged) || log.Contains(engine::LogLevel::Warning, c.logged))
        << c.name << ": nothing logged about \"" << c.logged << "\"";
    // A failed download must leave the in-flight list, or later requests for this address would
    // wait on it.
    EXPECT_FALSE(remote->IsDownloading(uri));
}

// The lambda turns each name into part of the test's name, so names must be unique and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Answers, RemoteBadAnswerTest,
                         ::testing::Values(BadAnswer{"garbage", "/garbage", "not JSON"},
                                           BadAnswer{"html", "/html", "not JSON"},
                                           BadAnswer{"server_error", "/error", "HTTP 500"},
                                           BadAnswer{"wrong_shape", "/wrong-shape", "wrong shape"},
                                           BadAnswer{"not_an_object", "/array", "expected a JSON object"},
                                           BadAnswer{"over_the_cap", "/big", "over 65536 bytes"},
                                           BadAnswer{"redirect_to_a_file", "/redirect-file", "refused a redirect"},
                                           BadAnswer{"redirect_off_loopback", "/redirect-away", "refused a redirect"},
                                           BadAnswer{"redirect_loop", "/redirect-loop", "more than 3 redirects"},
                                           BadAnswer{"missing", "/nothing-here", "HTTP 404"},
                                           BadAnswer{"never_answers", "", "timed out"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteFixture, GoodAnswerIsParsedAndKeptForTheRun) {
    std::vector<GeoDataInfo> answers;
    auto settings = Settings(server.Url("/good"));
    RemoteUtils::GetRemoteInfo<GeoDataInfo>(settings, [&](GeoDataInfo info) { answers.push_back(info); });
    RunUntil([&] { return answers.size() == 1; });
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].IsSuccess());
    EXPECT_EQ(answers[0].country, "DE");
    EXPECT_EQ(answers[0].ToString(), "Country: DE, Success: True");

    // Asked again: answered at once from what was downloaded.
    RemoteUtils::GetRemoteInfo<GeoDataInfo>(settings, [&](GeoDataInfo info) { answers.push_back(info); });
    // No frame ran since the second request, so its callback was called inside GetRemoteInfo.
    EXPECT_EQ(answers.size(), 2u);
    EXPECT_EQ(server.Hits("/good"), 1);
}

TEST_F(RemoteFixture, FieldsOfTheServiceOwnAreIgnoredAndARedirectOnLoopbackIsFollowed) {
    std::optional<GeoDataInfo> extra, redirected;
    RemoteUtils::GetRemoteInfo<GeoDataInfo>(Settings(server.Url("/extra")), [&](GeoDataInfo i) { extra = i; });
    RemoteUtils::GetRemoteInfo<GeoDataInfo>(Settings(server.Url("/redirect-good")), [&](GeoDataInfo i) { redirected = i; });
    // Both requests are in flight together and may finish in either order, so the wait covers
    // both.
    RunUntil([&] { return extra && redirected; });
    ASSERT_TRUE(extra && redirected);
    // Lower case here and upper case below: parsing leaves the case of the country as it was sent.
    EXPECT_EQ(extra->country, "fr");
    EXPECT_TRUE(redirected->IsSuccess());
    EXPECT_EQ(redirected->country, "DE");
}

TEST_F(RemoteFixture, TwoRequestsShareOneDownloadAndAreAnsweredInOrder) {
    std::vector<std::string> order;
    RemoteManager* remote = RemoteManager::Instance();
    std::string uri = server.Url("/good");
    // Asks the manager directly, which hands over the raw text instead of a parsed value.
    remote->GetRemoteInfo(uri, [&](const std::string& text) { order.push_back("first:" + text); });
    remote->GetRemoteInfo(uri, [&](const std::string& text) { order.push_back("second:" + text); });
    // No frame has run yet, so the first download is still open when the second request joins it.
    EXPECT_TRUE(remote->IsDownloading(uri));
    RunUntil([&] { return order.size() == 2; });
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0].rfind("first:{", 0), 0u);
    // "first:" has 6 characters and "second:" 7; with the labels cut off, both callers must have
    // received the same body.
    EXPECT_EQ(order[1].substr(7), order[0].substr(6));
    EXPECT_EQ(server.Hits("/good"), 1);
    // Hits counts what the server saw and this counts what the client began; both must be one.
    EXPECT_EQ(remote->DownloadsStarted(), 1);
}

TEST_F(RemoteFixture, OfflineAnswersAtOnceAndALaterRequestDownloads) {
    auto settings = Settings(server.Url("/good"));
    // Offline refuses even the loopback server, so the default comes back without a request being
    // sent.
    engine::NetworkAccess::Set(engine::NetworkAccessMode::Offline);
    std::optional<GeoDataInfo> offline;
    RemoteUtils::GetRemoteInfo<GeoDataInfo>(settings, [&](GeoDataInfo i) { offline = i; });
    ASSERT_TRUE(offline.has_value()); // at once, no frame run
    EXPECT_EQ(offline->country, "XX");
    EXPECT_EQ(server.Hits("/good"), 0);

    engine::NetworkAccess::Set(engine::NetworkAccessMode::LoopbackOnly);
    std::optional<GeoDataInfo> online;
    // The same settings and address as before: had the offline default been remembered, this would
    // give "XX" again.
    RemoteUtils::GetRemoteInfo<GeoDataInfo>(settings, [&](GeoDataInfo i) { online = i; });
    RunUntil([&] { return online.has_value(); });
    ASSERT_TRUE(online.has_value());
    EXPECT_EQ(online->country, "DE");
}

TEST_F(RemoteFixture, AFailedDownloadIsNotKeptSoTheNextRequestRetries) {
    auto settings = Settings(server.Url("/flaky"));
    server.Answer("/flaky", 503, "busy", "text/plain");
    engine::LogCapture log;
    std::optional<GeoDataInfo> first, second;
    RemoteUtils::GetRemoteInfo<GeoDataInfo>(settings, [&](GeoDataInfo i) { first = i; });
    RunUntil([&] { return first.has_value(); });
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->country, "XX");

    // Swapped only after the first answer has arrived, so the 503 belongs to the first request and
    // this body to the second.
    server.Answer("/flaky", 200, R"({"status": "success", "country": "PL"})");
    RemoteUtils::GetRemoteInfo<GeoDataInfo>(settings, [&](GeoDataInfo i) { second = i; });
    RunUntil([&] { return second.has_value(); });
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->country, "PL");
    // Two hits show that the second answer came from a new download and not from the failed one.
    EXPECT_EQ(server.Hits("/flaky"), 2);
}

// The fixture's SetUp has already chosen the loopback-only mode. The logged reason shows that the
// mode refused the address, as opposed to a failed name lookup or connection.
TEST_F(RemoteFixture, ANonLoopbackAddressInALoopbackOnlyRunFailsWithoutTheNetwork) {
    engine::LogCapture log;
    std::optional<GeoDataInfo> answer;
    RemoteUtils::GetRemoteInfo<GeoDataInfo>(Settings("https://geo.ragdoll-duel.example/v1/country"),
                                            [&](GeoDataInfo i) { answer = i; });
    RunUntil([&] { return answer.has_value(); }, 2.0);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->country, "XX");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "loopback addresses only"));
}

// Without settings there is no default to fall back on, so the callback gets a value that is not a
// success, within the call and with no frame run.
TEST_F(RemoteFixture, MissingSettingsGiveAnEmptyValueAndAnError) {
    engine::LogCapture log;
    std::optional<GeoDataInfo> answer;
    RemoteUtils::GetRemoteInfo<GeoDataInfo>(nullptr, [&](GeoDataInfo i) { answer = i; });
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(answer->IsSuccess());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Remote settings are missing"));
}

} // namespace
