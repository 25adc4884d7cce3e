/*
 * Keeps the save file and the engine's haptics flag in step: SetEnabled writes both, while
 * IsEnabled reads only the engine's flag, so Initialize must run first.
 */
#include "ui/widgets/HapticsSetting.h"

#include "engine/mobile/Haptics.h"
#include "engine/storage/SaveStore.h"

void HapticsSetting::Initialize() { engine::Haptics::SetEnabled(engine::SaveStore::Load(IsHapticEnabledKey, true)); }

bool HapticsSetting::IsEnabled() const { return engine::Haptics::IsEnabled(); }

void HapticsSetting::SwitchAvailability() { SetEnabled(!IsEnabled()); }

void HapticsSetting::SetEnabled(bool enabled) {
    engine::SaveStore::Save(IsHapticEnabledKey, enabled);
    engine::Haptics::SetEnabled(enabled);
}
