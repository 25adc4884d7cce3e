// The event table: every event's parameters, their order and kinds, and
// the fixed values. The expected keys are spelt out here on purpose, so a
// wrong constant shows up.
#include "services/analytics/AnalyticsEvents.h"
#include "services/analytics/AnalyticsKeys.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

using engine::AnalyticsParameters;
using Kind = engine::AnalyticsValue::Kind;

namespace {
// Compares what the analytics builders produce with tables written out as key, kind and text. The
// event cases run through one loop that walks the parameters and the expected rows side by side,
// so order counts as well as content. Further tables cover progress rounding, the key constants
// and the text and JSON forms of single values. No engine is started: the builders are called
// directly with a sample level.
struct Expected {
    std::string key;
    Kind kind;
    std::string text; // the value's text form
};

// The three numbers differ from one another, so a builder that mixes up number, count and loop
// gives a wrong text. The values match kLevel row by row, and a change here needs the same change
// there.
CurrentLevelAnalyticsInfo SampleLevel() {
    CurrentLevelAnalyticsInfo info;
    info.LevelNumber = 7;
    info.LevelName = "desertlevel2";
    info.LevelCount = 12;
    info.LevelDiff = "default";
    info.LevelLoop = 2;
    info.LevelRandom = false;
    info.LevelType = "boss";
    info.LevelGameMode = "default";
    return info;
}

// The level block as it appears in level events and, after the advert parameters, in
// video_ads_watch. The row order is part of the expectation.
const std::vector<Expected> kLevel = {
    {"level_number", Kind::Integer, "7"}, {"level_name", Kind::Text, "desertlevel2"},
    {"level_count", Kind::Integer, "12"}, {"level_diff", Kind::Text, "default"},
    {"level_loop", Kind::Integer, "2"},   {"level_random", Kind::Boolean, "False"},
    {"level_type", Kind::Text, "boss"},   {"game_mode", Kind::Text, "default"},
};

// The first list is taken by value and extended as a copy, so kLevel stays unchanged however many
// cases build on it.
std::vector<Expected> Join(std::vector<Expected> a, const std::vector<Expected>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
} // namespace

TEST(AnalyticsEventsTest, EveryEventCarriesItsParametersInOrderWithTheirKinds) {
    struct Case {
        const char* what;
        AnalyticsParameters parameters;
        std::vector<Expected> expected;
    };
    const CurrentLevelAnalyticsInfo level = SampleLevel();
    // Some kinds differ from what the arguments suggest. Progress 0.5 becomes the text "50" while
    // time stays a float, and a rating of 4 becomes the text "4". An empty show reason turns into
    // "idle_show". In the availability event a loaded flag of false gives "not_available", and
    // connection keeps its own boolean.
    const std::vector<Case> cases = {
        {"level_start", AnalyticsEvents::LevelStartParameters(level), kLevel},
        {"level_finish won", AnalyticsEvents::LevelFinishParameters(level, 1.0f, 13.0f, true),
         Join(kLevel, {{"progress", Kind::Text, "100"}, {"time", Kind::Float, "13"}, {"result", Kind::Text, "win"}})},
        {"level_finish lost", AnalyticsEvents::LevelFinishParameters(level, 0.5f, 41.0f, false),
         Join(kLevel, {{"progress", Kind::Text, "50"}, {"time", Kind::Float, "41"}, {"result", Kind::Text, "lose"}})},
        {"video_ads_available loaded", AnalyticsEvents::VideoAdsAvailableParameters("Rewarded", "skin_shop", true, true),
         {{"ad_type", Kind::Text, "Rewarded"}, {"placement", Kind::Text, "skin_shop"},
          {"result", Kind::Text, "success"}, {"connection", Kind::Boolean, "True"}}},
        {"video_ads_available missing",
         AnalyticsEvents::VideoAdsAvailableParameters("Interstitial", "finish_win_screen", false, false),
         {{"ad_type", Kind::Text, "Interstitial"}, {"placement", Kind::Text, "finish_win_screen"},
          {"result", Kind::Text, "not_available"}, {"connection", Kind::Boolean, "False"}}},
        {"video_ads_started", AnalyticsEvents::VideoAdsStartedParameters("Banner", "game_screen", true),
         {{"ad_type", Kind::Text, "Banner"}, {"placement", Kind::Text, "game_screen"},
          {"result", Kind::Text, "start"}, {"connection", Kind::Boolean, "True"}}},
        {"video_ads_watch watched", AnalyticsEvents::VideoAdsWatchParameters("Rewarded", "chest_room", true, true, level),
         Join({{"ad_type", Kind::Text, "Rewarded"}, {"placement", Kind::Text, "chest_room"},
               {"result", Kind::Text, "watched"}, {"connection", Kind::Boolean, "True"}},
              kLevel)},
        {"video_ads_watch canceled",
         AnalyticsEvents::VideoAdsWatchParameters("Interstitial", "finish_lose_screen", false, false, level),
         Join({{"ad_type", Kind::Text, "Interstitial"}, {"placement", Kind::Text, "finish_lose_screen"},
               {"result", Kind::Text, "canceled"}, {"connection", Kind::Boolean, "False"}},
              kLevel)},
        {"rate_us with a reason", AnalyticsEvents::RateUsParameters("settings_button", 4),
         {{"show_reason", Kind::Text, "settings_button"}, {"rate_result", Kind::Text, "4"}}},
        {"rate_us idle, closed", AnalyticsEvents::RateUsParameters("", 0),
         {{"show_reason", Kind::Text, "idle_show"}, {"rate_result", Kind::Text, "0"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The size has to match before the loop starts, because the expected rows are indexed by a
        // counter without a bounds check. An EXPECT would let a surplus parameter read past the
        // end.
        ASSERT_EQ(c.parameters.Size(), c.expected.size());
        size_t i = 0;
        for (const auto& [key, value] : c.parameters) {
            const Expected& e = c.expected[i++];
            EXPECT_EQ(key, e.key);
            // Kinds are compared by name so that a failure prints words instead of enum values.
            // The text alone would not do, as "7" could be an integer or a string.
            EXPECT_EQ(engine::KindName(value.GetKind()), std::string(engine::KindName(e.kind))) << key;
            EXPECT_EQ(value.ToString(), e.text) << key;
        }
    }
}

TEST(AnalyticsEventsTest, TheFinishTimeIsThePlayTimeAsAFloat) {
    auto parameters = AnalyticsEvents::LevelFinishParameters(SampleLevel(), 1.0f, 12.75f, true);
    ASSERT_TRUE(parameters.Find("time"));
    // Get gives an empty result when the value has another kind, so this checks the kind before
    // the next line dereferences it.
    ASSERT_TRUE(parameters.Find("time")->Get<float>());
    // 12.75 has an exact binary form, so comparing for equality is sound. The fraction shows that
    // the time is not rounded to whole seconds.
    EXPECT_EQ(*parameters.Find("time")->Get<float>(), 12.75f);
}

TEST(AnalyticsEventsTest, ProgressIsAWholePercentageRoundedHalfAwayFromZero) {
    struct Case {
        float progress;
        const char* text;
    };
    // 0.125 is 12.5 percent and gives 13, where rounding half to even would give 12. 0.994 and
    // 0.996 lie on either side of 99.5. Progress above one is not clamped, so 1.5 gives 150, and a
    // value that is not a number falls back to 0.
    const std::vector<Case> cases = {
        {1.0f, "100"}, {0.0f, "0"},     {0.125f, "13"}, {0.994f, "99"}, {0.996f, "100"},
        {0.5f, "50"},  {1.5f, "150"},   {std::numeric_limits<float>::quiet_NaN(), "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(AnalyticsEvents::ProgressText(c.progress), c.text) << c.progress;
}

TEST(AnalyticsKeysTest, TheNamesSendersUseAreTheDocumentedTexts) {
    // Each constant is paired with its literal text and copied into a string, so the loop compares
    // contents and not pointers. Level results and advert results share the key "result", so
    // changing one constant must not be assumed to change the other.
    const std::vector<std::pair<std::string, std::string>> keys = {
        {AnalyticsKeys::Default, "default"},
        {AnalyticsKeys::Levels::LevelStart, "level_start"},
        {AnalyticsKeys::Levels::LevelFinish, "level_finish"},
        {AnalyticsKeys::Levels::Parameters::Level, "level_name"},
        {AnalyticsKeys::Levels::Parameters::Number, "level_number"},
        {AnalyticsKeys::Levels::Parameters::Count, "level_count"},
        {AnalyticsKeys::Levels::Parameters::Loop, "level_loop"},
        {AnalyticsKeys::Levels::Parameters::Type, "level_type"},
        {AnalyticsKeys::Levels::Parameters::Diff, "level_diff"},
        {AnalyticsKeys::Levels::Parameters::Random, "level_random"},
        {AnalyticsKeys::Levels::Parameters::GameMode, "game_mode"},
        {AnalyticsKeys::Levels::Parameters::Result, "result"},
        {AnalyticsKeys::Levels::Parameters::Time, "time"},
        {AnalyticsKeys::Levels::Parameters::Progress, "progress"},
        {AnalyticsKeys::Levels::Parameters::Score, "score"},
        {AnalyticsKeys::Levels::Values::Win, "win"},
        {AnalyticsKeys::Levels::Values::Lose, "lose"},
        {AnalyticsKeys::RateUs::RateUsEvent, "rate_us"},
        {AnalyticsKeys::RateUs::Parameters::Reason, "show_reason"},
        {AnalyticsKeys::RateUs::Parameters::Result, "rate_result"},
        {AnalyticsKeys::RateUs::Values::CloseMark, ""},
        {AnalyticsKeys::RateUs::Values::IdleShow, "idle_show"},
        {AnalyticsKeys::Ads::VideoAdsAvailable, "video_ads_available"},
        {AnalyticsKeys::Ads::VideoAdsStarted, "video_ads_started"},
        {AnalyticsKeys::Ads::VideoAdsWatch, "video_ads_watch"},
        {AnalyticsKeys::Ads::Parameters::AdType, "ad_type"},
        {AnalyticsKeys::Ads::Parameters::Placement, "placement"},
        {AnalyticsKeys::Ads::Parameters::Result, "result"},
        {AnalyticsKeys::Ads::Parameters::Connection, "connection"},
        {AnalyticsKeys::Ads::AdTryShowResult::Success, "success"},
        {AnalyticsKeys::Ads::AdTryShowResult::NotAvailable, "not_available"},
        {AnalyticsKeys::Ads::AdShowedResult::Watched, "watched"},
        {AnalyticsKeys::Ads::AdShowedResult::Canceled, "canceled"},
        {AnalyticsKeys::Ads::AdShowedResult::Start, "start"},
    };
    for (const auto& [constant, text] : keys) EXPECT_EQ(constant, text);
}

TEST(AnalyticsParametersTest, SettingAKeyAgainReplacesItsValueWhereItStands) {
    // The key "a" occurs twice in the list: the later value 3 wins, but the key keeps its first
    // place. Events depend on this for their order.
    AnalyticsParameters p{{"a", 1}, {"b", "two"}, {"a", 3}};
    // Set returns the parameters, so calls can be chained. Setting "b" replaces a text with a
    // number, so the kind changes along with the value while the position stays.
    p.Set("c", true).Set("b", 2.5);
    std::vector<std::string> keys;
    for (const auto& [key, value] : p) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(p.Find("a")->ToString(), "3");
    ASSERT_TRUE(p.Find("b")->Get<float>()); // a double is kept as the 32-bit float
    EXPECT_EQ(*p.Find("b")->Get<float>(), 2.5f);
    EXPECT_TRUE(p.Remove("a"));
    // Remove tells whether the key was there, so a second removal reports false and changes
    // nothing.
    EXPECT_FALSE(p.Remove("a"));
    EXPECT_EQ(p.Find("a"), nullptr);
    EXPECT_EQ(p.Size(), 2u);
}

TEST(AnalyticsValueTest, TextFormsFollowTheLogAndJsonFormsStayNative) {
    struct Case {
        engine::AnalyticsValue value;
        Kind kind;
        const char* text;
        const char* json;
    };
    // The two forms part for several values. 13.0f is "13" as text but "13.0" in JSON, which keeps
    // it a float there; booleans are capitalized in text alone; and the exponent is E in one and e
    // in the other. Infinity has no JSON number, so it becomes null. 0.1f prints as 0.1, without
    // the digits a widening to double would bring out.
    const std::vector<Case> cases = {
        {engine::AnalyticsValue("win"), Kind::Text, "win", "\"win\""},
        {engine::AnalyticsValue(std::string()), Kind::Text, "", "\"\""},
        {engine::AnalyticsValue(-4), Kind::Integer, "-4", "-4"},
        {engine::AnalyticsValue(true), Kind::Boolean, "True", "true"},
        {engine::AnalyticsValue(false), Kind::Boolean, "False", "false"},
        {engine::AnalyticsValue(0.1f), Kind::Float, "0.1", "0.1"},
        {engine::AnalyticsValue(13.0f), Kind::Float, "13", "13.0"},
        {engine::AnalyticsValue(1e-7f), Kind::Float, "1E-07", "1e-07"},
        {engine::AnalyticsValue(std::numeric_limits<float>::infinity()), Kind::Float, "Infinity", "null"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.GetKind(), c.kind) << c.text;
        EXPECT_EQ(c.value.ToString(), c.text);
        // The dumped text is compared, not the JSON value, because 13 and 13.0 would be equal as
        // JSON numbers.
        EXPECT_EQ(c.value.ToJson().dump(), c.json) << c.text;
    }
}
