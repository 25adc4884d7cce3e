#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

/// How a JsonlAnalyticsSdk keeps its events.
struct JsonlAnalyticsSdkSettings {
    /// Folder holding "analytics/events.jsonl"; empty: the save folder
    /// (SaveStore::Directory()) at the time the SDK is made.
    std::filesystem::path directory;
    /// Events held before they are written without being asked; a level
    /// sends two, so 32 is a few minutes of play.
    int bufferSize = 32;
    /// Events kept while the file cannot be written; beyond it the oldest go
    /// (each one dropped is counted in a warning).
    int maxPendingEvents = 1000;
    /// Bytes the file may reach; a send that would pass it first renames the
    /// file to "events.1.jsonl" (replacing the one before), so the events
    /// of a long-played install stay within about twice this size.
    int64_t maxFileBytes = 4 * 1024 * 1024;
    /// Tags every line of this run; empty: 16 random hex digits.
    std::string runId;
};

} // namespace engine
