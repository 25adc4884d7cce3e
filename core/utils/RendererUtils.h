#pragma once
// The scene's fog as a whole: read it, set it at once, or blend to it.
#include "core/utils/FogConfiguration.h"

class RendererUtils {
public:
    static FogConfiguration CurrentFogConfiguration();
    /// At once when time <= 0 or the fog switches on or off; else a linear
    /// blend over `time` game seconds.
    static void ApplyFog(const FogConfiguration& configuration, float time);
    static void ApplyFog(const FogConfiguration& configuration) { ApplyFog(configuration, 0); }
    static void Apply(const FogConfiguration& configuration, float time) { ApplyFog(configuration, time); }
};
