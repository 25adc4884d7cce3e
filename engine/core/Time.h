#pragma once
// Static view of the current runtime's time values (see Runtime.h).
#include "engine/core/Runtime.h"

namespace engine {

class Time {
public:
    /// Game seconds of this frame (scaled, clamped to MaximumDeltaTime); the
    /// physics step length inside FixedUpdate.
    static float DeltaTime();
    /// Real seconds of this frame.
    static float UnscaledDeltaTime();
    /// Game seconds since start.
    static double GameTime();
    /// Real seconds since start (frame-start value, so a frame reads one value).
    static double RealtimeSinceStartup();
    static double UnscaledTime();
    static double FixedTime();
    static float TimeScale();
    /// Must be > 0 to move game time; 0 freezes it. Negative values are refused.
    static void SetTimeScale(float scale);
    /// Physics step in game seconds; default 0.02.
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    /// Longest game step one frame may take; default 1/3 s.
    static float MaximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    static long long FrameCount();
    static bool InFixedTimeStep();
};

} // namespace engine
