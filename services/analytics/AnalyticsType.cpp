/*
 * Turns a mask of back ends into text for the log, naming the known flags and giving leftover bits
 * as a number.
 */
#include "services/analytics/AnalyticsType.h"

std::string ToString(AnalyticsType type) {
    switch (type) {
    case AnalyticsType::None: return "None";
    case AnalyticsType::Editor: return "Editor";
    case AnalyticsType::Telemetry: return "Telemetry";
    case AnalyticsType::All: return "All";
    }
    std::string text;
    for (AnalyticsType flag : {AnalyticsType::Editor, AnalyticsType::Telemetry})
        if (HasAllFlags(type, flag)) text += (text.empty() ? "" : "|") + ToString(flag);
    // For 7 the flags give "Editor|Telemetry" and the remaining 4 makes it "Editor|Telemetry|4".
    int32_t rest = static_cast<int32_t>(type & ~(AnalyticsType::Editor | AnalyticsType::Telemetry));
    if (rest != 0) text += (text.empty() ? "" : "|") + std::to_string(rest);
    return text;
}
