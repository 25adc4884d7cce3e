/*
 * Registers the WeaponSettings asset type; its field table is in the header.
 */
#include "combat/weapons/WeaponSettings.h"

ENGINE_REGISTER(WeaponSettings)
