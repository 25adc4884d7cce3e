/*
 * Registers the probe component and asset with the engine's type registration.
 */
#include "targets/FuzzProbe.h"

#include "engine/data/Template.h"

namespace fuzz {
ENGINE_REGISTER(FuzzProbeAsset)
ENGINE_REGISTER(FuzzProbe)
} // namespace fuzz
