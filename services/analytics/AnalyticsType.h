#pragma once
// The analytics back ends as flags: each back end reports one value and a
// send passes the mask of those that should get the event (All = every bit).
#include <cstdint>
#include <string>

enum class AnalyticsType : int32_t {
    None = 0,
    Editor = 1,
    Telemetry = 2,
    All = -1,
};

constexpr AnalyticsType operator|(AnalyticsType a, AnalyticsType b) {
    return static_cast<AnalyticsType>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr AnalyticsType operator&(AnalyticsType a, AnalyticsType b) {
    return static_cast<AnalyticsType>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
constexpr AnalyticsType operator~(AnalyticsType a) { return static_cast<AnalyticsType>(~static_cast<int32_t>(a)); }

/// True when `mask` holds every bit of `type`; a back end of type None is in every mask.
constexpr bool HasAllFlags(AnalyticsType mask, AnalyticsType type) { return (mask & type) == type; }

/// "Editor", "Telemetry", "None", "All", or the flags joined by '|'.
std::string ToString(AnalyticsType type);
