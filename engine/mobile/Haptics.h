#pragma once
// The device's vibration. A phone build plays the impact on its motor; the
// desktop has none and only counts what was asked, for tests and run
// reports. Impacts of kind None and impacts while disabled are dropped.
// The enabled switch is the player's setting; whoever owns that setting
// stores it and sets it here at start. Counts start over with each runtime.
#include "engine/mobile/HapticImpactType.h"

namespace engine {

class Haptics {
public:
    static bool IsEnabled();
    static void SetEnabled(bool enabled);
    static void Play(HapticImpactType type);
    /// Impacts played (not dropped) of that kind in this run.
    static int PlayedCount(HapticImpactType type);
    static int PlayedCount();
};

} // namespace engine
