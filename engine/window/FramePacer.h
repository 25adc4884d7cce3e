#pragma once
// Holds the main loop to a frame rate and measures the real length of each
// frame. This is the platform layer's clock: game code reads Time, which
// the runtime advances by what WaitForNextFrame returns.
#include <chrono>

namespace engine {

class FramePacer {
public:
    /// `framesPerSecond` <= 0: no waiting, only measuring.
    explicit FramePacer(int framesPerSecond = 60);
    void SetFrameRate(int framesPerSecond);
    int FrameRate() const { return _fps; }
    /// Sleeps until the next frame is due (when capped) and returns the real
    /// seconds since the previous call, clamped to 0..0.25 so a stall (a
    /// debugger, a dragged window) does not arrive as one huge step.
    double WaitForNextFrame();

private:
    using Clock = std::chrono::steady_clock;
    int _fps = 60;
    Clock::time_point _last;
    Clock::time_point _next;
    bool _started = false;
};

} // namespace engine
