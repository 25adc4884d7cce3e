#pragma once
// A headless engine stepping 60 simulated frames per real second, with
// helpers to run until something happens.
#include "../support/EngineFixture.h"

#include "engine/core/Time.h"

#include <functional>

class TimeFixture : public EngineFixture {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void Frame() { Runtime().Tick(kFrame); }
    /// Ticks until done() holds (at most maxFrames); returns the frames ticked, -1 if never.
    int FramesUntil(const std::function<bool()>& done, int maxFrames = 10000) {
        for (int i = 1; i <= maxFrames; ++i) {
            Frame();
            if (done()) return i;
        }
        return -1;
    }
    double RealNow() const { return engine::Time::RealtimeSinceStartup(); }
};
