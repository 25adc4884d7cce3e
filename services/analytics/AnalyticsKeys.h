/*
 * Groups the constants by event family: each family struct holds its event names directly, with
 * nested structs for parameter names and fixed values. AnalyticsEvents fills its sets from the
 * nested structs, while senders pass the event names to AnalyticsManager. The constants are
 * compile-time text, so there is no state and no set-up order.
 */
#pragma once
// Every analytics event name, parameter name and fixed value the game sends.
// Senders use these and never spell the texts themselves: the names are what
// the analytics dashboards group by.
struct AnalyticsKeys {
    static constexpr const char* Default = "default";

    struct Levels {
        static constexpr const char* LevelStart = "level_start";
        static constexpr const char* LevelFinish = "level_finish";

        struct Parameters {
            // Carries LevelName, the text; the numeric position goes under Number.
            static constexpr const char* Level = "level_name";
            static constexpr const char* Number = "level_number";
            static constexpr const char* Count = "level_count";
            static constexpr const char* Loop = "level_loop";
            static constexpr const char* Type = "level_type";
            static constexpr const char* Diff = "level_diff";
            static constexpr const char* Random = "level_random";
            static constexpr const char* GameMode = "game_mode";
            // Same text as Ads::Parameters::Result, so one event cannot hold both a level result
            // and an advert result.
            static constexpr const char* Result = "result";
            static constexpr const char* Time = "time";
            static constexpr const char* Progress = "progress";
            /// Reserved: no event carries it.
            static constexpr const char* Score = "score";
        };
        struct Values {
            static constexpr const char* Win = "win";
            static constexpr const char* Lose = "lose";
        };
    };

    struct RateUs {
        static constexpr const char* RateUsEvent = "rate_us";

        struct Parameters {
            static constexpr const char* Reason = "show_reason";
            // Unlike the level and advert results this key has its own text, and its value is the
            // mark, not a fixed word.
            static constexpr const char* Result = "rate_result";
        };
        struct Values {
            static constexpr const char* CloseMark = "";
            // Stands in for the reason when RateUsParameters is given an empty one.
            static constexpr const char* IdleShow = "idle_show";
        };
    };

    struct Ads {
        static constexpr const char* VideoAdsAvailable = "video_ads_available";
        static constexpr const char* VideoAdsStarted = "video_ads_started";
        static constexpr const char* VideoAdsWatch = "video_ads_watch";

        struct Parameters {
            static constexpr const char* AdType = "ad_type";
            static constexpr const char* Placement = "placement";
            static constexpr const char* Result = "result";
            static constexpr const char* Connection = "connection";
        };
        // Tells whether an advert was loaded at the time of asking; used by the
        // "video_ads_available" event.
        struct AdTryShowResult {
            static constexpr const char* Success = "success";
            static constexpr const char* NotAvailable = "not_available";
        };
        // Start belongs to "video_ads_started"; Watched and Canceled are the two outcomes of
        // "video_ads_watch".
        struct AdShowedResult {
            static constexpr const char* Watched = "watched";
            static constexpr const char* Canceled = "canceled";
            static constexpr const char* Start = "start";
        };
    };
};
