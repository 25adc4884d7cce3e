/*
 * Turns each reported event into a finished JSON line in `_pending`, then writes the waiting lines
 * in one append. Both ReportEvent overloads go through Append, which calls SendEventsBuffer once
 * bufferSize lines wait; callers and the destructor can send earlier. After a failed write
 * `_failing` stops Append from sending, so it only queues, up to maxPendingEvents, until an
 * explicit SendEventsBuffer succeeds. Initialize sets a flag and logs the path; reporting does not
 * depend on it.
 */
#include "engine/platform/JsonlAnalyticsSdk.h"

#include "engine/calendar/SystemClock.h"
#include "engine/log/Log.h"
#include "engine/storage/SaveStore.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <random>

namespace engine {
namespace {
std::string RandomRunId() {
    // Room for 16 hex digits and the closing zero; the format pads small values, so 255 becomes
    // 00000000000000ff.
    std::random_device device;
    std::uniform_int_distribution<uint64_t> any;
    uint64_t value = any(device);
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}
} // namespace

JsonlAnalyticsSdk::JsonlAnalyticsSdk(JsonlAnalyticsSdkSettings settings) : _settings(std::move(settings)) {
    std::filesystem::path folder = _settings.directory.empty() ? SaveStore::Directory() : _settings.directory;
    _file = folder / RelativePath;
    _previousFile = folder / PreviousRelativePath;
    _runId = _settings.runId.empty() ? RandomRunId() : _settings.runId;
    // bufferSize is raised first because the next line compares against it: 0 and 0 end as 1 and
    // 1, and the queue limit never falls below the send threshold.
    if (_settings.bufferSize < 1) _settings.bufferSize = 1;
    if (_settings.maxPendingEvents < _settings.bufferSize) _settings.maxPendingEvents = _settings.bufferSize;
}

JsonlAnalyticsSdk::~JsonlAnalyticsSdk() { SendEventsBuffer(); }

void JsonlAnalyticsSdk::Initialize() {
    if (_initialized) return;
    _initialized = true;
    Log::Info("Analytics SDK: events go to " + _file.string());
}

void JsonlAnalyticsSdk::ReportEvent(std::string_view eventName) { Append(eventName, nullptr); }

void JsonlAnalyticsSdk::ReportEvent(std::string_view eventName, const AnalyticsParameters& parameters) {
    Append(eventName, &parameters);
}

void JsonlAnalyticsSdk::Append(std::string_view eventName, const AnalyticsParameters* parameters) {
    // Starting from an object makes an event without parameters write {} rather than null.
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    if (parameters)
        for (const auto& [key, value] : *parameters) params[key] = value.ToJson();
    nlohmann::ordered_json line;
    line["time"] = SystemClock::Now().ToString();
    // Numbered when reported, not when written, so dropped events leave a gap in the file's
    // sequence.
    line["seq"] = ++_sequence;
    line["run"] = _runId;
    line["event"] = std::string(eventName);
    line["params"] = std::move(params);
    // Text from a sender that is not valid UTF-8 must not cost the event.
    _pending.push_back(line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n");

    if (static_cast<int>(_pending.size()) > _settings.maxPendingEvents) {
        // Reached only while writes fail: otherwise the queue is sent at bufferSize, which is no
        // larger than this limit.
        _pending.pop_front();
        if (++_dropped == 1)
            Log::Warning("Analytics SDK: dropping the oldest unsent events (" + _file.string() + " is not writable)");
    }
    if (static_cast<int>(_pending.size()) >= _settings.bufferSize && !_failing) SendEventsBuffer();
}

void JsonlAnalyticsSdk::SendEventsBuffer() {
    if (_pending.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(_file.parent_path(), ec);
    std::string text;
    for (const std::string& line : _pending) text += line;
    bool ok = false;
    if (!ec) RotateIfFull(text.size());
    // `ec` holds the folder's result only; RotateIfFull keeps its own, so a failed rename does not
    // stop the append.
    if (!ec) {
        std::ofstream out(_file, std::ios::binary | std::ios::app);
        if (out) {
            out.write(text.data(), static_cast<std::streamsize>(text.size()));
            // Flushing before the check brings out write errors that buffered data would hide
            // until the stream closes.
            out.flush();
            ok = static_cast<bool>(out);
        }
    }
    if (!ok) {
        if (!_failing)
            Log::Error("Analytics SDK: can't write " + _file.string() +
                       (ec ? ": " + ec.message() : std::string()) + "; the events are kept for the next send");
        _failing = true;
        return;
    }
    if (_dropped > 0) Log::Warning("Analytics SDK: " + std::to_string(_dropped) + " events were dropped unsent");
    _dropped = 0;
    _failing = false;
    _written += static_cast<int64_t>(_pending.size());
    _pending.clear();
}

void JsonlAnalyticsSdk::RotateIfFull(size_t bytes) {
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(_file, ec);
    // A missing file sets `ec`, and an empty one stays, so a batch larger than the limit is still
    // written. With a limit of 1000, 900 bytes plus 100 stay in place and 900 plus 101 rotate.
    if (ec || size == 0 || static_cast<int64_t>(size + bytes) <= _settings.maxFileBytes) return;
    // A rename keeps every line whole: a reader sees the old file or the new one.
    std::filesystem::rename(_file, _previousFile, ec);
    if (ec) Log::Warning("Analytics SDK: can't move the full " + _file.string() + " aside: " + ec.message() + "; it keeps growing");
}

} // namespace engine
