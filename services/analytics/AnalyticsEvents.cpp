/*
 * Builds the parameter sets of the level, advert and rating events; nothing is sent or stored
 * here. LevelParameters is the shared base: level start returns it as it is, level finish appends
 * its outcome, and the watch event copies it in behind its own advert parameters. Each call
 * returns a new set by value, so a sender can add to its copy without affecting another event.
 */
#include "services/analytics/AnalyticsEvents.h"

#include "services/analytics/AnalyticsKeys.h"

#include <cmath>
#include <cstdint>

using Level = AnalyticsKeys::Levels::Parameters;
using Ad = AnalyticsKeys::Ads::Parameters;

engine::AnalyticsParameters AnalyticsEvents::LevelParameters(const CurrentLevelAnalyticsInfo& info) {
    engine::AnalyticsParameters p;
    // The casts fix the counters at 32 bits whatever integer type the info struct uses, so the
    // kind that is reported does not change with that struct.
    p.Set(Level::Number, static_cast<int32_t>(info.LevelNumber))
        .Set(Level::Level, info.LevelName)
        .Set(Level::Count, static_cast<int32_t>(info.LevelCount))
        .Set(Level::Diff, info.LevelDiff)
        .Set(Level::Loop, static_cast<int32_t>(info.LevelLoop))
        .Set(Level::Random, info.LevelRandom)
        .Set(Level::Type, info.LevelType)
        .Set(Level::GameMode, info.LevelGameMode);
    return p;
}

engine::AnalyticsParameters AnalyticsEvents::LevelStartParameters(const CurrentLevelAnalyticsInfo& info) {
    return LevelParameters(info);
}

engine::AnalyticsParameters AnalyticsEvents::LevelFinishParameters(const CurrentLevelAnalyticsInfo& info,
                                                                   float progress, float playTime, bool isWin) {
    engine::AnalyticsParameters p = LevelParameters(info);
    // Progress travels as text and time as a number: progress 0.5 with 12.5 seconds gives "50" and
    // 12.5.
    p.Set(Level::Progress, ProgressText(progress))
        .Set(Level::Time, playTime)
        .Set(Level::Result, isWin ? AnalyticsKeys::Levels::Values::Win : AnalyticsKeys::Levels::Values::Lose);
    return p;
}

engine::AnalyticsParameters AnalyticsEvents::VideoAdsAvailableParameters(std::string_view adType,
                                                                         std::string_view placement, bool isLoaded,
                                                                         bool hasInternet) {
    engine::AnalyticsParameters p;
    p.Set(Ad::AdType, adType)
        .Set(Ad::Placement, placement)
        .Set(Ad::Result, isLoaded ? AnalyticsKeys::Ads::AdTryShowResult::Success
                                  : AnalyticsKeys::Ads::AdTryShowResult::NotAvailable)
        .Set(Ad::Connection, hasInternet);
    return p;
}

engine::AnalyticsParameters AnalyticsEvents::VideoAdsStartedParameters(std::string_view adType,
                                                                       std::string_view placement, bool hasInternet) {
    engine::AnalyticsParameters p;
    p.Set(Ad::AdType, adType)
        .Set(Ad::Placement, placement)
        .Set(Ad::Result, AnalyticsKeys::Ads::AdShowedResult::Start)
        .Set(Ad::Connection, hasInternet);
    return p;
}

engine::AnalyticsParameters AnalyticsEvents::VideoAdsWatchParameters(std::string_view adType,
                                                                     std::string_view placement, bool success,
                                                                     bool hasInternet,
                                                                     const CurrentLevelAnalyticsInfo& info) {
    engine::AnalyticsParameters p;
    p.Set(Ad::AdType, adType)
        .Set(Ad::Placement, placement)
        .Set(Ad::Result, success ? AnalyticsKeys::Ads::AdShowedResult::Watched
                                 : AnalyticsKeys::Ads::AdShowedResult::Canceled)
        .Set(Ad::Connection, hasInternet);
    // None of the level keys equals an advert key, so the copy cannot clash. LevelFinishParameters
    // would not fit here, because it carries a "result" of its own. The temporary set is itself
    // the range expression and therefore lives until the loop ends.
    for (const auto& [key, value] : LevelParameters(info)) p.Set(key, value);
    return p;
}

engine::AnalyticsParameters AnalyticsEvents::RateUsParameters(std::string_view reason, int mark) {
    engine::AnalyticsParameters p;
    // The mark is turned into text, so 5 is reported as "5" and not as a number.
    p.Set(AnalyticsKeys::RateUs::Parameters::Reason,
          reason.empty() ? std::string_view(AnalyticsKeys::RateUs::Values::IdleShow) : reason)
        .Set(AnalyticsKeys::RateUs::Parameters::Result, std::to_string(mark));
    return p;
}

// The value is not clamped: 0.994 gives "99" and 1.2 gives "120".
std::string AnalyticsEvents::ProgressText(float progress) {
    float percent = progress * 100.0f;
    // The test must come before llround, which has no defined result for NaN or infinity. Testing
    // the product also catches a finite fraction that overflows when multiplied by 100.
    if (!std::isfinite(percent)) return "0"; // a level without a progress reports none
    return std::to_string(std::llround(static_cast<double>(percent)));
}
