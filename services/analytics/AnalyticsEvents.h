#pragma once
// The parameters of every event the game sends, built in one place so that
// each event carries its parameters in the documented order and kinds.
// Senders build, may add their own parameters at the end, then send:
//
//   engine::AnalyticsParameters data = AnalyticsEvents::LevelFinishParameters(info, level->Progress(),
//                                                                             level->PlayTime(), isWin);
//   EditFinishEventData(data);
//   AnalyticsManager::Instance()->SendEvent(AnalyticsKeys::Levels::LevelFinish, data, AnalyticsType::All);
//   AnalyticsManager::Instance()->ForceSendAllEvents();
//
// Ad types are given by their enumeration name ("Interstitial", "Rewarded", "Banner").
#include "levels/lifecycle/CurrentLevelAnalyticsInfo.h"

#include "engine/platform/AnalyticsParameters.h"

#include <string>
#include <string_view>

class AnalyticsEvents {
public:
    /// "level_number" (int), "level_name", "level_count" (int), "level_diff",
    /// "level_loop" (int), "level_random" (bool), "level_type", "game_mode".
    static engine::AnalyticsParameters LevelParameters(const CurrentLevelAnalyticsInfo& info);
    /// "level_start": the eight level parameters.
    static engine::AnalyticsParameters LevelStartParameters(const CurrentLevelAnalyticsInfo& info);
    /// "level_finish": the eight level parameters, then "progress" (text,
    /// `progress` 0..1 as a whole percentage, "100"), "time" (float, play
    /// seconds) and "result" ("win" or "lose").
    static engine::AnalyticsParameters LevelFinishParameters(const CurrentLevelAnalyticsInfo& info, float progress,
                                                             float playTime, bool isWin);
    /// "video_ads_available": "ad_type", "placement", "result" ("success"
    /// when the advert is loaded, else "not_available"), "connection" (bool).
    static engine::AnalyticsParameters VideoAdsAvailableParameters(std::string_view adType, std::string_view placement,
                                                                   bool isLoaded, bool hasInternet);
    /// "video_ads_started": "ad_type", "placement", "result" ("start"), "connection" (bool).
    static engine::AnalyticsParameters VideoAdsStartedParameters(std::string_view adType, std::string_view placement,
                                                                 bool hasInternet);
    /// "video_ads_watch": "ad_type", "placement", "result" ("watched" on
    /// success, else "canceled"), "connection" (bool), then the eight level parameters.
    static engine::AnalyticsParameters VideoAdsWatchParameters(std::string_view adType, std::string_view placement,
                                                               bool success, bool hasInternet,
                                                               const CurrentLevelAnalyticsInfo& info);
    /// "rate_us": "show_reason" (the reason, or "idle_show" when empty),
    /// "rate_result" (the mark as a decimal integer).
    static engine::AnalyticsParameters RateUsParameters(std::string_view reason, int mark);

    /// A progress fraction as the whole percentage the finish event carries:
    /// 1 gives "100", 0.125 gives "13" (halves round away from zero).
    static std::string ProgressText(float progress);
};
