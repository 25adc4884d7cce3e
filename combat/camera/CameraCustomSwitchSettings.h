#pragma once
// A special blend into a camera mode, used when the rig comes from one of
// the listed modes (a quick cut from "Game" to "Finish", say).
#include "engine/data/Reflect.h"

#include <string>
#include <vector>

struct CameraCustomSwitchSettings {
    /// Modes this blend applies to when coming from them.
    std::vector<std::string> PrevCameraTypes;
    /// Seconds of the blend (0 jumps at the next tween step).
    float SwitchDuration = 0;
    /// Easing speeds during the blend (1/s; 2..10 is a soft follow).
    float SwitchFollowSpeed = 0;
    float SwitchLookSpeed = 0;

    static void Reflect(engine::Reflector<CameraCustomSwitchSettings>& r);
};
