/*
 * Counts each message, then hands it to one destination: the active capture, else the sink, else
 * stderr. All of it works on a single shared state, and LogCapture objects form a stack through
 * their _previous pointers.
 */
#include "engine/log/Log.h"

#include <cstdio>

namespace engine {
namespace {
struct LogState {
    Log::Sink sink;
    LogLevel consoleLevel = LogLevel::Info;
    int errors = 0;
    int warnings = 0;
    std::vector<LogEntry> problems;
    LogCapture* capture = nullptr;
};
// Built on first use, so logging also works while other static objects are being constructed.
LogState& State() {
    static LogState state;
    return state;
}
constexpr size_t kMaxProblems = 256;
} // namespace

void Log::Info(std::string_view m) { Write(LogLevel::Info, m); }
void Log::Warning(std::string_view m) { Write(LogLevel::Warning, m); }
void Log::Error(std::string_view m) { Write(LogLevel::Error, m); }

void Log::Write(LogLevel level, std::string_view message) {
    auto& s = State();
    LogEntry entry{level, std::string(message)};
    if (level == LogLevel::Error) ++s.errors;
    if (level == LogLevel::Warning) ++s.warnings;
    // Once 256 problems are held, later ones are still counted but not stored, which bounds the
    // memory of a long run.
    if (level != LogLevel::Info && s.problems.size() < kMaxProblems) s.problems.push_back(entry);
    if (s.capture) {
        s.capture->_entries.push_back(entry);
        return;
    }
    if (s.sink) {
        s.sink(entry);
        return;
    }
    // The level filters only the console; captures and sinks have already received Info messages
    // by this point.
    if (level < s.consoleLevel) return;
    static const char* prefix[] = {"[info] ", "[warning] ", "[error] "};
    std::fprintf(stderr, "%s%s\n", prefix[static_cast<int>(level)], StripMarkup(entry.message).c_str());
}

std::string Log::StripMarkup(std::string_view message) {
    std::string out;
    out.reserve(message.size());
    size_t i = 0;
    while (i < message.size()) {
        if (message[i] == '<') {
            size_t end = message.find('>', i);
            std::string_view tag = end == std::string_view::npos ? std::string_view() : message.substr(i, end - i + 1);
            // Any other '<' is copied as a single character and the scan goes on right behind it,
            // so "a<<color=red>x" gives "a<x". An unclosed '<' leaves the tag empty and is kept as
            // text.
            if (tag.rfind("<color=", 0) == 0 || tag == "</color>") {
                i = end + 1;
                continue;
            }
        }
        out += message[i++];
    }
    return out;
}

void Log::SetSink(Sink sink) { State().sink = std::move(sink); }
void Log::SetConsoleLevel(LogLevel level) { State().consoleLevel = level; }
int Log::ErrorCount() { return State().errors; }
int Log::WarningCount() { return State().warnings; }
const std::vector<LogEntry>& Log::Problems() { return State().problems; }
void Log::ResetCounters() {
    auto& s = State();
    s.errors = s.warnings = 0;
    s.problems.clear();
}

LogCapture::LogCapture() {
    _previous = State().capture;
    State().capture = this;
}
// Hands logging back to the capture that was active before, so nested captures must end in reverse
// order of creation.
LogCapture::~LogCapture() { State().capture = _previous; }

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    for (auto& e : _entries)
        if (e.level == level && e.message.find(text) != std::string::npos) return true;
    return false;
}
int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (auto& e : _entries) n += e.level == level;
    return n;
}

} // namespace engine
