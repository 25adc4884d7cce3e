#pragma once
// The engine's log: three levels, counted for the run report, with sinks
// that tests can swap in to capture what was said.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

struct LogEntry {
    LogLevel level;
    std::string message;
};

class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    /// Writes to the sink, the capture or the console; the console shows the
    /// message without its colour markup ("<color=blue>x</color>" prints x).
    static void Write(LogLevel level, std::string_view message);
    /// The message without "<color=...>" and "</color>" tags.
    static std::string StripMarkup(std::string_view message);

    /// Replaces the console sink (nullptr restores it). Counting goes on regardless.
    static void SetSink(Sink sink);
    /// Messages below this level are not printed to the console (still counted).
    static void SetConsoleLevel(LogLevel level);

    static int ErrorCount();
    static int WarningCount();
    /// The last few hundred errors and warnings, for the run report.
    static const std::vector<LogEntry>& Problems();
    static void ResetCounters();
};

/// Captures everything logged while it lives; the console stays quiet meanwhile.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return _entries; }
    /// True when some entry of the level contains the text.
    bool Contains(LogLevel level, std::string_view text) const;
    int Count(LogLevel level) const;
    void Clear() { _entries.clear(); }

private:
    std::vector<LogEntry> _entries;
    LogCapture* _previous = nullptr;
    friend class Log;
};

} // namespace engine
