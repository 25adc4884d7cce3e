#include "engine/calendar/SystemTimeZone.h"

#include <cctype>
#include <cstring>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <optional>

namespace engine {
namespace {
// The C library keeps one zone per process, chosen by TZ. A zone of our own is
// put in for one conversion and the process's own put back, under this lock.
std::mutex& ZoneMutex() {
    static std::mutex mutex;
    return mutex;
}

// TZ as the process started with it (nullopt: unset, the C library reads /etc/localtime).
const std::optional<std::string>& ProcessTz() {
    static const std::optional<std::string> tz = [] {
        const char* value = std::getenv("TZ");
        return value ? std::optional<std::string>(value) : std::nullopt;
    }();
    return tz;
}

void ApplyTz(const std::optional<std::string>& tz) {
    if (tz) setenv("TZ", tz->c_str(), 1);
    else unsetenv("TZ");
    tzset();
}

TimeSpan OffsetAt(int64_t unixSeconds) {
    const time_t t = static_cast<time_t>(unixSeconds);
    std::tm local{};
    if (!localtime_r(&t, &local)) return TimeSpan::Zero();
    return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

std::string ZoneDirectory() {
    const char* dir = std::getenv("TZDIR");
    return dir && *dir ? dir : "/usr/share/zoneinfo";
}
} // namespace

TimeSpan SystemTimeZone::UtcOffset(DateTime utc) const {
    const int64_t seconds = utc.ToUnixSeconds();
    std::lock_guard lock(ZoneMutex());
    // Read before any zone of ours is put in, so that it is the process's own.
    const std::optional<std::string>& processTz = ProcessTz();
    if (!_own) {
        tzset(); // localtime_r alone may keep a zone read before TZ changed
        return OffsetAt(seconds);
    }
    ApplyTz(_tz);
    const TimeSpan offset = OffsetAt(seconds);
    ApplyTz(processTz);
    return offset;
}

std::string SystemTimeZone::Name() const {
    if (_own) return _tz;
    const auto& tz = ProcessTz();
    return tz && !tz->empty() ? *tz : "system";
}

bool SystemTimeZone::IsKnown(const std::string& tz) {
    if (tz.empty() || tz.size() > 128) return false;
    for (char c : tz)
        if (!std::isalnum(static_cast<unsigned char>(c)) && !std::strchr("_+-/,.:<>", c)) return false;
    if (tz == "UTC" || tz == "GMT") return true;
    // POSIX rule: a zone abbreviation then a numeric offset.
    size_t i = 0;
    if (tz[0] == '<') {
        i = tz.find('>');
        if (i == std::string::npos) return false;
        ++i;
    } else {
        while (i < tz.size() && std::isalpha(static_cast<unsigned char>(tz[i]))) ++i;
        if (i < 3) i = 0;
    }
    if (i > 0 && i < tz.size() && (std::isdigit(static_cast<unsigned char>(tz[i])) || tz[i] == '+' || tz[i] == '-'))
        return true;
    // A database name: a file below the zone folder, never a path out of it.
    if (tz[0] == '/' || tz[0] == ':' || tz.find("..") != std::string::npos) return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(std::filesystem::path(ZoneDirectory()) / tz, ec);
}

} // namespace engine
