/*
 * Reads and writes the time record held by the current runtime, so no state lives here and a
 * change is seen by the next reader at once. Two getters switch to physics values while a fixed
 * step runs. Setters test their argument first; a bad one is logged and the old value stays.
 */
#include "engine/core/Time.h"

#include "engine/log/Log.h"

namespace engine {

float Time::DeltaTime() {
    const auto& t = Runtime::Current().Time();
    // Code shared by frame and physics updates can call this one getter and integrate with the
    // right step in both.
    return t.inFixedTimeStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::UnscaledDeltaTime() { return Runtime::Current().Time().unscaledDeltaTime; }
double Time::GameTime() {
    const auto& t = Runtime::Current().Time();
    return t.inFixedTimeStep ? t.fixedTime : t.gameTime;
}
double Time::RealtimeSinceStartup() { return Runtime::Current().Time().realTime; }
double Time::UnscaledTime() { return Runtime::Current().Time().unscaledTime; }
double Time::FixedTime() { return Runtime::Current().Time().fixedTime; }
float Time::TimeScale() { return Runtime::Current().Time().timeScale; }
void Time::SetTimeScale(float scale) {
    // The negated test also refuses NaN, for which any ordering comparison is false; 0 passes.
    if (!(scale >= 0)) {
        Log::Error("Time scale must not be negative: " + std::to_string(scale));
        return;
    }
    Runtime::Current().Time().timeScale = scale;
}
float Time::FixedDeltaTime() { return Runtime::Current().Time().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) {
    // Zero is refused here, as is NaN.
    if (!(seconds > 0)) {
        Log::Error("Physics step must be positive: " + std::to_string(seconds));
        return;
    }
    Runtime::Current().Time().fixedDeltaTime = seconds;
}
float Time::MaximumDeltaTime() { return Runtime::Current().Time().maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float seconds) {
    if (!(seconds > 0)) {
        Log::Error("Maximum frame step must be positive: " + std::to_string(seconds));
        return;
    }
    Runtime::Current().Time().maximumDeltaTime = seconds;
}
long long Time::FrameCount() { return Runtime::Current().Time().frameCount; }
bool Time::InFixedTimeStep() { return Runtime::Current().Time().inFixedTimeStep; }

} // namespace engine
