#pragma once
// The calendar clock of a recorded or replayed run: the wall-clock time of
// its first frame, moved on by the run's real (unscaled) time, so the dates
// the game sees are the same in the recording and in every replay. A run with
// --clock-start runs on it from the given instant.
#include "engine/calendar/DateTime.h"
#include "engine/calendar/IClock.h"
#include "engine/core/Time.h"

class ReplayClock final : public engine::IClock {
public:
    explicit ReplayClock(engine::DateTime start) : _start(start) {}
    engine::DateTime Now() const override { return _start.AddSeconds(engine::Time::UnscaledTime()); }

private:
    engine::DateTime _start;
};
