#pragma once
// A decaying positional shake of the camera rig.
#include "engine/data/Reflect.h"

struct CameraShakeInfo {
    /// Seconds the shake lasts (0.1..0.5 for a hit).
    float Duration = 0;
    /// Radius of the random displacement, metres (0.05..0.3).
    float Amount = 0;
    /// Metres of amount lost per second (0 keeps it for the whole duration).
    float DecreaseFactor = 0;
    /// Counts real time instead of game time (shakes during slow motion).
    bool IsUnscale = false;

    /// 0.2 s of 0.1 m, no decay, game time.
    static CameraShakeInfo Default() { return CameraShakeInfo{0.2f, 0.1f, 0.0f, false}; }

    static void Reflect(engine::Reflector<CameraShakeInfo>& r);
};
