/*
 * Paces frames against a deadline that advances by one period per call, so a slightly late frame
 * shortens the next wait instead of slowing the average rate.
 */
#include "engine/window/FramePacer.h"

#include <algorithm>
#include <thread>

namespace engine {

FramePacer::FramePacer(int fps) : _fps(fps) {}

void FramePacer::SetFrameRate(int fps) {
    _fps = fps;
    _started = false;
}

double FramePacer::WaitForNextFrame() {
    auto now = Clock::now();
    if (!_started) {
        _started = true;
        _last = now;
        _next = now;
        return _fps > 0 ? 1.0 / _fps : 1.0 / 60.0;
    }
    if (_fps > 0) {
        auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / _fps));
        _next += period;
        // At 60 fps the period is about 16.7 ms: 10 ms late keeps the schedule, 20 ms late
        // restarts it.
        if (_next < now - period) _next = now; // fell far behind: do not rush to catch up
        if (_next > now) {
            std::this_thread::sleep_until(_next);
            now = Clock::now();
        }
    }
    double dt = std::chrono::duration<double>(now - _last).count();
    _last = now;
    return std::clamp(dt, 0.0, 0.25);
}

} // namespace engine
