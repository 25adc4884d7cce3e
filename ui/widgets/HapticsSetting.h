#pragma once
// The player's vibration switch: stored in the default save file under
// "is_haptic_enabled" (true for a new player) and applied to the device's
// haptics when first asked for (the game manager asks at start).
#include "core/bootstrap/Singleton.h"

class HapticsSetting : public Singleton<HapticsSetting> {
public:
    static constexpr const char* IsHapticEnabledKey = "is_haptic_enabled";

    /// Loads the stored switch and applies it.
    void Initialize() override;
    bool IsEnabled() const;
    /// Flips the switch, stores it at once and applies it.
    void SwitchAvailability();
    void SetEnabled(bool enabled);
};
