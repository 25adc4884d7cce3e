/*
 * Formats each event as one coloured log message and writes it at once, so there is nothing to
 * buffer or flush.
 */
#include "services/analytics/EditorAnalyticsImplementation.h"

#include "engine/log/Log.h"

#include <string>

void EditorAnalyticsImplementation::SendEvent(std::string_view eventName) {
    engine::Log::Info("Send event <color=green>" + std::string(eventName) + "</color>");
}

void EditorAnalyticsImplementation::SendEvent(std::string_view eventName,
                                              const engine::AnalyticsParameters& dictionary) {
    std::string parameters;
    // An empty set adds no lines, leaving the event name and its line break.
    for (const auto& [key, value] : dictionary) parameters += "<color=blue>" + key + " : " + value.ToString() + "</color>\n";
    engine::Log::Info("Send event <color=green>" + std::string(eventName) + "</color>\n" + parameters);
}
