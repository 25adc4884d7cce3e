#pragma once
// The calendar clock of a run started with --clock-start: the given instant,
// moved on by the run's real (unscaled) time and by scripted jumps (a day
// advance of a many-day run), so every run from the same start sees the same dates.
#include "engine/calendar/DateTime.h"
#include "engine/calendar/IClock.h"
#include "engine/core/Time.h"

#include <atomic>
#include <cstdint>

class RunClock final : public engine::IClock {
public:
    explicit RunClock(engine::DateTime start) : _start(start) {}
    engine::DateTime Now() const override {
        return _start.AddSeconds(engine::Time::UnscaledTime()).AddTicks(_jumped.load(std::memory_order_relaxed));
    }
    /// Moves the clock on by `span` at once (a night between two play sessions).
    void Jump(engine::TimeSpan span) { _jumped.fetch_add(span.Ticks(), std::memory_order_relaxed); }

private:
    engine::DateTime _start;
    std::atomic<int64_t> _jumped{0};
};
