#pragma once
// The offline analytics SDK: each event becomes one JSON line appended to
// <folder>/analytics/events.jsonl when the buffer is sent:
//
//   {"time":"2024-05-01T12:00:03.5Z","seq":7,"run":"3f9c0e1a7b2d4c58",
//    "event":"level_finish","params":{"level_number":3,"time":42.0,"result":"win"}}
//
// "time" is UTC from SystemClock at the moment of the report, "seq" counts
// the run's events from 1, "run" tells runs apart, and "params" keeps the
// parameters in their order with native JSON types. A line holds nothing
// else: no device, user or install identifier. tools/analytics_report.py
// summarises the file. Never throws; a file that cannot be written is logged
// and its events are kept for the next send.
#include "engine/platform/IAnalyticsSdk.h"
#include "engine/platform/JsonlAnalyticsSdkSettings.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>

namespace engine {

class JsonlAnalyticsSdk final : public IAnalyticsSdk {
public:
    static constexpr const char* RelativePath = "analytics/events.jsonl";
    /// The file before the last rotation (see JsonlAnalyticsSdkSettings::maxFileBytes).
    static constexpr const char* PreviousRelativePath = "analytics/events.1.jsonl";

    explicit JsonlAnalyticsSdk(JsonlAnalyticsSdkSettings settings = {});
    ~JsonlAnalyticsSdk() override;

    void Initialize() override;
    bool IsInitialized() const override { return _initialized; }
    void ReportEvent(std::string_view eventName) override;
    void ReportEvent(std::string_view eventName, const AnalyticsParameters& parameters) override;
    void SendEventsBuffer() override;

    const std::filesystem::path& FilePath() const { return _file; }
    const std::string& RunId() const { return _runId; }
    /// Events reported and not yet written.
    int PendingCount() const { return static_cast<int>(_pending.size()); }
    /// Events written by this SDK.
    int64_t WrittenCount() const { return _written; }

private:
    /// Moves a full file aside before `bytes` more are appended.
    void RotateIfFull(size_t bytes);
    void Append(std::string_view eventName, const AnalyticsParameters* parameters);

    JsonlAnalyticsSdkSettings _settings;
    std::filesystem::path _file;
    std::filesystem::path _previousFile;
    std::string _runId;
    std::deque<std::string> _pending; // finished lines, each ending in '\n'
    int64_t _sequence = 0;
    int64_t _written = 0;
    int64_t _dropped = 0; // since the last successful write
    bool _initialized = false;
    bool _failing = false; // the last write failed; logged once until one succeeds
};

} // namespace engine
