/*
 * Answers requests for the time from one process-wide state behind a mutex, whose mode picks the
 * wall clock, a stored instant or a caller's source. Each setter changes the mode and drops or
 * replaces the custom source under one lock, so a reader finds the two in agreement.
 */
#include "engine/calendar/SystemClock.h"

#include "engine/calendar/RealClock.h"

#include <mutex>

namespace engine {
namespace {
enum class Mode { Real, Fixed, Custom };

struct ClockState {
    std::mutex mutex;
    Mode mode = Mode::Real;
    DateTime fixed;
    std::shared_ptr<const IClock> custom;
};

// Built on the first call, so other statics can use the clock while they initialise.
ClockState& State() {
    static ClockState state;
    return state;
}
} // namespace

DateTime SystemClock::Now() {
    auto& s = State();
    std::shared_ptr<const IClock> custom;
    {
        std::lock_guard lock(s.mutex);
        if (s.mode == Mode::Real) return RealClock::UtcNow();
        if (s.mode == Mode::Fixed) return s.fixed;
        // This copy keeps the source alive if another thread replaces it before the call below.
        custom = s.custom;
    }
    // Outside the lock: a custom source may be slow or read SystemClock itself.
    return custom->Now();
}

void SystemClock::SetFixed(DateTime time) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.mode = Mode::Fixed;
    s.fixed = time;
    s.custom.reset();
}

void SystemClock::Advance(TimeSpan span) {
    auto& s = State();
    std::unique_lock lock(s.mutex);
    DateTime base = s.fixed;
    if (s.mode == Mode::Real) {
        base = RealClock::UtcNow();
    } else if (s.mode == Mode::Custom) {
        auto custom = s.custom;
        // A source that calls SystemClock would otherwise lock this non-recursive mutex twice on
        // one thread.
        lock.unlock();
        base = custom->Now();
        lock.lock();
    }
    s.mode = Mode::Fixed;
    s.fixed = base + span;
    s.custom.reset();
}

void SystemClock::UseReal() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.mode = Mode::Real;
    s.custom.reset();
}

void SystemClock::SetSource(std::shared_ptr<const IClock> source) {
    // Leaves before locking, since UseReal takes the same mutex.
    if (!source) return UseReal();
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.mode = Mode::Custom;
    s.custom = std::move(source);
}

bool SystemClock::IsReal() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.mode == Mode::Real;
}

} // namespace engine
